#pragma once

#include <QString>

#include <stdexcept>

namespace zelvik {

// The one error type every layer raises: a number the central error handler
// knows, and a text for the developer.
class NumberedError : public std::runtime_error {
public:
    NumberedError(int number, const QString& description);

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }

private:
    int number_;
    QString description_;
};

// Error numbers raised by the platform layers.
namespace error_number {
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int FormAlreadyShown = 400;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int ItemNotFound = 3265;
inline constexpr int CancelPressed = 32755;
}  // namespace error_number

}  // namespace zelvik
