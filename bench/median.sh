# Medians for the benchmark scripts, which source this file.

# The median of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of column COLUMN of FILE, whose columns are separated by single spaces.
column_median() {
  cut -d' ' -f"$2" "$1" | median
}
