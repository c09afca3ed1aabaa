#pragma once

// Short ways to build the values that fill messages and records in tests and benchmarks.

#include <initializer_list>
#include <memory>
#include <utility>

#include "data/entities/GDVecter3.h"
#include "net/OrderedMap.h"

template <typename K, typename V>
std::shared_ptr<Orvan::OrderedMap<K, V>> MapOf(std::initializer_list<std::pair<K, V>> entries = {})
{
    return std::make_shared<Orvan::OrderedMap<K, V>>(entries);
}

inline std::shared_ptr<GDVecter3> Vec(float x, float y, float z)
{
    auto v = std::make_shared<GDVecter3>();
    v->X = x;
    v->Y = y;
    v->Z = z;
    return v;
}
