// A language entry of the unused language list: number, name and loading caption.
#pragma once

#include <string>

class objLanguages {
public:
    objLanguages(int id, std::string name, std::string loading)
        : _id(id), _name(std::move(name)), _loading(std::move(loading)) {}

    int _id;
    std::string _name;
    std::string _loading;
};
