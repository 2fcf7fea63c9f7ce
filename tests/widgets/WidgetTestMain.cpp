// GoogleTest with a QApplication on the offscreen platform, for tests of forms and widgets. The
// screen is 1280 x 1024 at 96 dpi, as on the end-to-end tests' display, or WIDTHxHEIGHT from
// LEXOMAT_TEST_BILDSCHIRM.
#include <QApplication>
#include <QTemporaryFile>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QByteArrayList groesse = qgetenv("LEXOMAT_TEST_BILDSCHIRM").split('x');
    if (groesse.size() != 2)
        groesse = {"1280", "1024"};
    QTemporaryFile bildschirm;
    if (!bildschirm.open())
        return 1;
    bildschirm.write(R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": )" + groesse[0] +
                     R"(, "height": )" + groesse[1] + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    bildschirm.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + bildschirm.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
