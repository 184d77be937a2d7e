#pragma once
#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace game {

template <class Signature>
class Delegate;

// A callable that can be compared, so a listener can be taken out of a chain by handing the same
// delegate again. Copies of one delegate compare equal; two delegates bound to the same object and
// method (or made from the same function pointer) compare equal too. An empty delegate is "none".
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F f) {
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
            if (f == nullptr) return;
        }
        impl_ = std::make_shared<Fn<F>>(std::move(f));
    }

    // A delegate calling `method` on `target`; equal to every other binding of the same pair.
    template <class C, class M>
    static Delegate bind(C* target, M method) {
        Delegate d;
        d.impl_ = std::make_shared<Bound<C, M>>(target, method);
        return d;
    }

    R operator()(Args... args) const { return impl_->call(std::forward<Args>(args)...); }
    explicit operator bool() const { return impl_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.impl_ == b.impl_) return true;
        if (!a.impl_ || !b.impl_) return false;
        return a.impl_->same(*b.impl_);
    }

private:
    struct Impl {
        virtual ~Impl() = default;
        virtual R call(Args... args) const = 0;
        virtual bool same(const Impl& other) const = 0;
    };

    template <class F>
    struct Fn final : Impl {
        mutable F f;
        explicit Fn(F fn) : f(std::move(fn)) {}
        R call(Args... args) const override { return static_cast<R>(f(std::forward<Args>(args)...)); }
        bool same(const Impl& other) const override {
            // Lambdas have no value equality: only copies of the same delegate match.
            if constexpr (std::equality_comparable<F>) {
                auto* o = dynamic_cast<const Fn*>(&other);
                return o && o->f == f;
            } else {
                return this == &other;
            }
        }
    };

    template <class C, class M>
    struct Bound final : Impl {
        C* target;
        M method;
        Bound(C* t, M m) : target(t), method(m) {}
        R call(Args... args) const override {
            return static_cast<R>((target->*method)(std::forward<Args>(args)...));
        }
        bool same(const Impl& other) const override {
            auto* o = dynamic_cast<const Bound*>(&other);
            return o && o->target == target && o->method == method;
        }
    };

    std::shared_ptr<const Impl> impl_;
};

// The delegate types of events and completions: `Callback<>` takes nothing, `Callback<T, ...>` up to
// five arguments; none returns a value.
template <class... T>
requires(sizeof...(T) <= 5) using Callback = Delegate<void(T...)>;

// A completion without arguments whose result tells whether it counts (timers).
using CallbackRetBool = Delegate<bool()>;

}  // namespace game
