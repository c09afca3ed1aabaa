#pragma once

#include <string>
#include <utility>

#include "net/ChangeEvent.h"

// A value with a change event of (new value, old value). Subscribing is safe from any
// thread; the value itself is not. Setting a different value raises OnChange.
template <typename T>
class ModelField {
public:
    explicit ModelField(T initial = T()) : _value(std::move(initial)) {}

    const T& Value() const { return _value; }
    void Value(T value)
    {
        if (value == _value) {
            return;
        }
        T old = std::exchange(_value, std::move(value));
        OnChange.Invoke(_value, old);
    }

    Orvan::ChangeEvent<const T&, const T&> OnChange;

protected:
    T _value;
};

class IntField : public ModelField<int> {
public:
    explicit IntField(int initial) : ModelField<int>(initial) {}
};

class FloatField : public ModelField<float> {
public:
    explicit FloatField(float initial) : ModelField<float>(initial) {}
};

class StringField : public ModelField<std::string> {
public:
    explicit StringField(std::string initial) : ModelField<std::string>(std::move(initial)) {}
};
