#pragma once

#include <QString>

#include <cstdint>
#include <variant>

namespace zelvik::db {

// One column value of a record: Null, a text, a whole number, or a single- or
// double-precision number. Null stays Null through reading and writing.
class Value {
public:
    enum class Kind { Null, Text, Integer, Single, Double };

    Value() = default;
    Value(const QString& text) : data_(text) {}
    Value(const char* text) : data_(QString::fromUtf8(text)) {}
    Value(int number) : data_(std::int64_t{number}) {}
    Value(std::int64_t number) : data_(number) {}
    Value(float number) : data_(number) {}
    Value(double number) : data_(number) {}

    static Value null() { return Value(); }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // The value as the platform's variant-to-text conversion writes it in the
    // current locale: texts as stored, whole numbers plain, single precision
    // with up to 7 and double precision with up to 15 significant digits. Null
    // gives the empty text.
    QString toText() const;

    // The stored alternatives; asking for another kind than held is a fault.
    const QString& text() const { return std::get<QString>(data_); }
    std::int64_t integer() const { return std::get<std::int64_t>(data_); }
    float single() const { return std::get<float>(data_); }
    double dbl() const { return std::get<double>(data_); }

    // Any number as double; 0 for Null and texts.
    double numberOrZero() const;

    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, QString, std::int64_t, float, double> data_;
};

}  // namespace zelvik::db
