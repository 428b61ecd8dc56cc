#pragma once

namespace wrenfall {

/// Gives T a plain `Instance` pointer that names the newest living T.
/// It creates nothing: `Game` (or a test) owns the object, and so decides how long the pointer is set.
template <class T>
class Singleton {
public:
    static inline T* Instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // The T is still being made here, so only its address is taken; the sanitizer's type check would call that wrong.
    __attribute__((no_sanitize("vptr"))) Singleton() { Instance = self = static_cast<T*>(this); }
    ~Singleton()
    {
        if (Instance == self)
            Instance = nullptr;
    }

private:
    T* self;
};

} // namespace wrenfall
