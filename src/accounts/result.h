// What the account database hands back: a value or the engine's (or the data core's) message. Nothing
// throws across layers; a window shows the message or skips it as its own rules say.
#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace accounts {

struct Failure {
    QString message;
};

template <typename T> class Result {
public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : v_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    // Empty when ok().
    QString message() const { return ok() ? QString() : std::get<1>(v_).message; }

private:
    std::variant<T, Failure> v_;
};

template <> class Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed_(true), message_(std::move(failure.message)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    QString message() const { return message_; }

private:
    bool failed_ = false;
    QString message_;
};

using Status = Result<void>;

inline Failure fail(QString message) {
    return Failure{std::move(message)};
}

} // namespace accounts
