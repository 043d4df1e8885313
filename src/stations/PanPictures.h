// What a pan shows, by food and stage: the picture names after the restaurant's folder.
#pragma once

#include <array>
#include <string_view>

struct PanPictures {
    // One food's pictures while it cooks, once it is done and once it has burnt.
    struct Stages {
        std::string_view cooking, done, burnt;
    };

    // Restaurant 1, after "Upgrade/Up" and the patty's or the sausage's level.
    static constexpr Stages patty{"/meat1", "/meat2", "/meat3"};
    static constexpr Stages sausage{"/sausage1", "/sausage2", "/sausage3"};

    // Restaurants 2 to 7, after the restaurant's base folder (no level): the taco meat, and the burrito through
    // its cooked stages (the cheese stages of restaurants 2 and 5 to 7, the chilli stage of restaurant 2). A
    // burrito that burns with its cheese on shows `cheese.burnt`.
    static constexpr Stages tacoMeat{"/meat_1", "/meat_2", "/meat_3"};
    static constexpr Stages burrito{"/burrito_1", "/burrito_2", "/burrito_burn"};
    static constexpr Stages cheese{"/burrito_3", "/burrito_6", "/burrito_burn2"};
    // The chilli's done picture is a fixed path, whatever the restaurant and level.
    static constexpr Stages chilli{"/burrito_4", "Restaurant2/Up1/cook-anim-pizza__9", "/burrito_burn2"};

    static constexpr std::array<const Stages*, 2> restaurant1{&patty, &sausage};
    static constexpr std::array<const Stages*, 4> burritoKitchens{&tacoMeat, &burrito, &cheese, &chilli};
};
