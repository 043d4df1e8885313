-- UpgradeRestaurant4: the upgrade ranks of restaurant 4, one row per product id and rank 1..3.
-- Read by position: 2 RankValue (cook time in s for the pans and the nacho machine, count for the
-- plates, drink machine and fryer, sale price for everything sold), 3 PriceCoin, 4 LevelUnlock
-- (lowest level number that may buy the rank), 5 ItemName, 6 PriceGem (below 1: coins only).
-- IdProduct and Rank are the keys; Product (the tile's product name) is an authoring note.

CREATE TABLE UpgradeRestaurant4 (
  IdProduct INTEGER NOT NULL,
  Rank INTEGER NOT NULL,
  RankValue INTEGER NOT NULL,
  PriceCoin INTEGER NOT NULL,
  LevelUnlock INTEGER NOT NULL,
  ItemName TEXT NOT NULL,
  PriceGem INTEGER NOT NULL,
  Product TEXT NOT NULL,
  PRIMARY KEY (IdProduct, Rank)
);

INSERT INTO UpgradeRestaurant4 VALUES (1, 1, 7, 0, 121, 'Burrito Pan I', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (1, 2, 6, 310, 122, 'Burrito Pan II', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (1, 3, 5, 840, 135, 'Burrito Pan III', 1, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (2, 1, 7, 0, 121, 'Taco Pan I', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant4 VALUES (2, 2, 6, 310, 122, 'Taco Pan II', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant4 VALUES (2, 3, 5, 840, 135, 'Taco Pan III', 1, 'Pan_Taco');
INSERT INTO UpgradeRestaurant4 VALUES (3, 1, 1, 0, 121, 'Burrito Plate I', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (3, 2, 2, 220, 122, 'Burrito Plate II', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (3, 3, 3, 670, 135, 'Burrito Plate III', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (4, 1, 1, 0, 121, 'Taco Plate I', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant4 VALUES (4, 2, 2, 250, 122, 'Taco Plate II', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant4 VALUES (4, 3, 3, 700, 135, 'Taco Plate III', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant4 VALUES (5, 1, 7, 0, 121, 'Tortilla I', 0, 'Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (5, 2, 8, 210, 122, 'Tortilla II', 0, 'Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (5, 3, 11, 590, 135, 'Tortilla III', 0, 'Burrito');
INSERT INTO UpgradeRestaurant4 VALUES (6, 1, 6, 0, 121, 'Taco Shell I', 0, 'Taco');
INSERT INTO UpgradeRestaurant4 VALUES (6, 2, 7, 210, 122, 'Taco Shell II', 0, 'Taco');
INSERT INTO UpgradeRestaurant4 VALUES (6, 3, 10, 590, 135, 'Taco Shell III', 0, 'Taco');
INSERT INTO UpgradeRestaurant4 VALUES (7, 1, 3, 0, 121, 'Cheese I', 0, 'Cheese');
INSERT INTO UpgradeRestaurant4 VALUES (7, 2, 4, 170, 122, 'Cheese II', 0, 'Cheese');
INSERT INTO UpgradeRestaurant4 VALUES (7, 3, 6, 480, 135, 'Cheese III', 0, 'Cheese');
INSERT INTO UpgradeRestaurant4 VALUES (8, 1, 6, 0, 121, 'Taco Meat I', 0, 'Meat');
INSERT INTO UpgradeRestaurant4 VALUES (8, 2, 7, 210, 122, 'Taco Meat II', 0, 'Meat');
INSERT INTO UpgradeRestaurant4 VALUES (8, 3, 10, 590, 135, 'Taco Meat III', 0, 'Meat');
INSERT INTO UpgradeRestaurant4 VALUES (9, 1, 3, 0, 121, 'Salad I', 0, 'Salad');
INSERT INTO UpgradeRestaurant4 VALUES (9, 2, 4, 150, 122, 'Salad II', 0, 'Salad');
INSERT INTO UpgradeRestaurant4 VALUES (9, 3, 6, 420, 135, 'Salad III', 0, 'Salad');
INSERT INTO UpgradeRestaurant4 VALUES (10, 1, 4, 0, 121, 'Guacamole I', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant4 VALUES (10, 2, 6, 170, 123, 'Guacamole II', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant4 VALUES (10, 3, 7, 480, 135, 'Guacamole III', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant4 VALUES (11, 1, 4, 0, 121, 'Chilli I', 0, 'Chilli');
INSERT INTO UpgradeRestaurant4 VALUES (11, 2, 6, 170, 124, 'Chilli II', 0, 'Chilli');
INSERT INTO UpgradeRestaurant4 VALUES (11, 3, 7, 480, 135, 'Chilli III', 0, 'Chilli');
INSERT INTO UpgradeRestaurant4 VALUES (12, 1, 4, 0, 121, 'Yogurt I', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant4 VALUES (12, 2, 6, 170, 125, 'Yogurt II', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant4 VALUES (12, 3, 7, 480, 135, 'Yogurt III', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant4 VALUES (13, 1, 7, 0, 121, 'Soda I', 0, 'Soda');
INSERT INTO UpgradeRestaurant4 VALUES (13, 2, 8, 180, 122, 'Soda II', 0, 'Soda');
INSERT INTO UpgradeRestaurant4 VALUES (13, 3, 11, 500, 135, 'Soda III', 0, 'Soda');
INSERT INTO UpgradeRestaurant4 VALUES (14, 1, 8, 0, 121, 'Nachos I', 0, 'Nacho');
INSERT INTO UpgradeRestaurant4 VALUES (14, 2, 10, 200, 123, 'Nachos II', 0, 'Nacho');
INSERT INTO UpgradeRestaurant4 VALUES (14, 3, 13, 530, 135, 'Nachos III', 0, 'Nacho');
INSERT INTO UpgradeRestaurant4 VALUES (15, 1, 7, 0, 121, 'Nacho Machine I', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant4 VALUES (15, 2, 6, 340, 123, 'Nacho Machine II', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant4 VALUES (15, 3, 5, 870, 135, 'Nacho Machine III', 1, 'MachineNacho');
INSERT INTO UpgradeRestaurant4 VALUES (16, 1, 1, 0, 121, 'Drink Machine I', 0, 'Coke');
INSERT INTO UpgradeRestaurant4 VALUES (16, 2, 2, 340, 122, 'Drink Machine II', 0, 'Coke');
INSERT INTO UpgradeRestaurant4 VALUES (16, 3, 3, 910, 135, 'Drink Machine III', 2, 'Coke');
