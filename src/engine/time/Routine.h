#pragma once

#include "engine/Event.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace wrenfall {
namespace detail {

/// Where a started routine stands: the innermost coroutine that waits, and what it waits for.
struct Suspension {
    std::coroutine_handle<> Waiting;
    std::function<bool()> IsOver;
};

struct PromiseBase {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept
        {
            return self.promise().Caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    Suspension* Root = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Failure;
};

template <class T>
struct ResultPromise : PromiseBase {
    void return_value(T value) { Result = std::move(value); }
    std::optional<T> Result;
};

template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() {}
};

/// Base of the things to wait for. `Wait::Condition()` is asked once per frame, from the next frame on.
template <class Wait>
struct FrameWait {
    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self)
    {
        *self.promise().Root = {self, static_cast<Wait*>(this)->Condition()};
    }
    void await_resume() const {}
};

} // namespace detail

/// A step-wise routine with a result. It does nothing until `Routines::Start` starts it or another routine
/// awaits it; an exception travels to whoever awaits it.
///
/// Take parameters by value, and do not make a capturing lambda a routine: both would be gone after the first wait.
/// Name a record before passing it inside a `co_await` expression, since g++ 12 destroys an aggregate temporary twice.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task()
    {
        if (handle)
            handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller)
    {
        handle.promise().Root = caller.promise().Root;
        handle.promise().Caller = caller;
        return handle;
    }
    T await_resume()
    {
        if (handle.promise().Failure)
            std::rethrow_exception(handle.promise().Failure);
        if constexpr (!std::is_void_v<T>)
            return std::move(*handle.promise().Result);
    }

private:
    friend class Routines;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

using Routine = Task<void>;

struct NextFrame : detail::FrameWait<NextFrame> {
    std::function<bool()> Condition() const;
};

/// Waits for that much frame time, and at least for the next frame.
class Seconds : public detail::FrameWait<Seconds> {
public:
    explicit Seconds(double duration) : duration(duration) {}
    std::function<bool()> Condition() const;

private:
    double duration;
};

/// Waits until the condition holds, and not at all when it holds already.
class Until : public detail::FrameWait<Until> {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const { return condition(); }
    std::function<bool()> Condition() { return std::move(condition); }

private:
    std::function<bool()> condition;
};

/// The running routines of one owner. Make it the owner's last member: the routines end with it.
class Routines {
public:
    Routines() = default;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() { StopAll(); }

    /// Runs the routine at once up to its first wait; the frame loop runs the rest.
    void Start(Routine routine);
    /// Ends every routine at the wait where it stands.
    void StopAll();
    bool IsAnyRunning() const;

private:
    struct Run;

    std::vector<std::shared_ptr<Run>> runs;
};

} // namespace wrenfall
