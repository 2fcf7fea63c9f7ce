// The owner of a system handle of one kind (a file descriptor, a Win32 handle or registry key):
// it closes the handle when it goes, moves and never copies.
#pragma once

namespace platform {

// An owned handle of one kind, released by `Close` when the owner goes.
template <typename H, auto Close, auto Invalid>
class Owned {
public:
    Owned() = default;
    explicit Owned(H handle) : m_handle(handle) {}
    ~Owned() { reset(); }
    Owned(Owned &&other) noexcept : m_handle(other.release()) {}
    Owned &operator=(Owned &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = other.release();
        }
        return *this;
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;

    H get() const { return m_handle; }
    explicit operator bool() const { return m_handle != Invalid(); }
    // Gives the handle up to a new owner, who closes it.
    H release()
    {
        const H handle = m_handle;
        m_handle = Invalid();
        return handle;
    }
    void reset()
    {
        if (m_handle != Invalid())
            Close(m_handle);
        m_handle = Invalid();
    }

private:
    H m_handle = Invalid();
};

} // namespace platform
