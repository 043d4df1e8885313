// The sale prices the station controllers read from their restaurant's upgrade table when they activate.
#pragma once

#include <optional>

class StationPrices {
public:
    // One sold kind of one restaurant: its product id, the upgrade-level field giving the rank and the price field.
    struct Row {
        int productId;
        int* rank;
        int* price;
    };
    // The row of a station kind (restaurant 1: DragButton::Function; 2 to 7: StationFunction), or nothing for a
    // kind that reads no price or a restaurant outside 1 to 7.
    static std::optional<Row> row(int restaurant, int kind);

    // RankValue of product id at rank in the restaurant's upgrade table, doubled under the double-profit
    // boost, into `price`; with no row `price` keeps its value. One connection per call, closed after it. False
    // (logged) when the database could not be read.
    static bool LoadPrice(int restaurant, int id, int rank, int& price);

    // The price step of a controller's set-up: its kind's price read into `price` and copied into the price
    // field; a failed read leaves the price field as it was.
    static void readPrice(int restaurant, int kind, int& price);
};
