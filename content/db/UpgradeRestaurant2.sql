-- UpgradeRestaurant2: the upgrade ranks of restaurant 2, one row per product id and rank 1..3.
-- Read by position: 2 RankValue (cook time in s for the pans and the nacho machine, count for the
-- plates, drink machine and fryer, sale price for everything sold), 3 PriceCoin, 4 LevelUnlock
-- (lowest level number that may buy the rank), 5 ItemName, 6 PriceGem (below 1: coins only).
-- IdProduct and Rank are the keys; Product (the tile's product name) is an authoring note.

CREATE TABLE UpgradeRestaurant2 (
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

INSERT INTO UpgradeRestaurant2 VALUES (1, 1, 7, 0, 31, 'Burrito Pan I', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (1, 2, 6, 220, 32, 'Burrito Pan II', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (1, 3, 5, 600, 45, 'Burrito Pan III', 1, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (2, 1, 7, 0, 31, 'Taco Pan I', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant2 VALUES (2, 2, 6, 220, 32, 'Taco Pan II', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant2 VALUES (2, 3, 5, 600, 45, 'Taco Pan III', 1, 'Pan_Taco');
INSERT INTO UpgradeRestaurant2 VALUES (3, 1, 1, 0, 31, 'Burrito Plate I', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (3, 2, 2, 160, 32, 'Burrito Plate II', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (3, 3, 3, 480, 45, 'Burrito Plate III', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (4, 1, 1, 0, 31, 'Taco Plate I', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant2 VALUES (4, 2, 2, 180, 32, 'Taco Plate II', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant2 VALUES (4, 3, 3, 500, 45, 'Taco Plate III', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant2 VALUES (5, 1, 5, 0, 31, 'Tortilla I', 0, 'Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (5, 2, 6, 150, 32, 'Tortilla II', 0, 'Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (5, 3, 8, 420, 45, 'Tortilla III', 0, 'Burrito');
INSERT INTO UpgradeRestaurant2 VALUES (6, 1, 4, 0, 31, 'Taco Shell I', 0, 'Taco');
INSERT INTO UpgradeRestaurant2 VALUES (6, 2, 5, 150, 32, 'Taco Shell II', 0, 'Taco');
INSERT INTO UpgradeRestaurant2 VALUES (6, 3, 7, 420, 45, 'Taco Shell III', 0, 'Taco');
INSERT INTO UpgradeRestaurant2 VALUES (7, 1, 2, 0, 31, 'Cheese I', 0, 'Cheese');
INSERT INTO UpgradeRestaurant2 VALUES (7, 2, 3, 120, 32, 'Cheese II', 0, 'Cheese');
INSERT INTO UpgradeRestaurant2 VALUES (7, 3, 4, 340, 45, 'Cheese III', 0, 'Cheese');
INSERT INTO UpgradeRestaurant2 VALUES (8, 1, 4, 0, 31, 'Taco Meat I', 0, 'Meat');
INSERT INTO UpgradeRestaurant2 VALUES (8, 2, 5, 150, 32, 'Taco Meat II', 0, 'Meat');
INSERT INTO UpgradeRestaurant2 VALUES (8, 3, 7, 420, 45, 'Taco Meat III', 0, 'Meat');
INSERT INTO UpgradeRestaurant2 VALUES (9, 1, 2, 0, 31, 'Salad I', 0, 'Salad');
INSERT INTO UpgradeRestaurant2 VALUES (9, 2, 3, 110, 32, 'Salad II', 0, 'Salad');
INSERT INTO UpgradeRestaurant2 VALUES (9, 3, 4, 300, 45, 'Salad III', 0, 'Salad');
INSERT INTO UpgradeRestaurant2 VALUES (10, 1, 3, 0, 31, 'Guacamole I', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant2 VALUES (10, 2, 4, 120, 32, 'Guacamole II', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant2 VALUES (10, 3, 5, 340, 45, 'Guacamole III', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant2 VALUES (11, 1, 3, 0, 31, 'Chilli I', 0, 'Chilli');
INSERT INTO UpgradeRestaurant2 VALUES (11, 2, 4, 120, 32, 'Chilli II', 0, 'Chilli');
INSERT INTO UpgradeRestaurant2 VALUES (11, 3, 5, 340, 45, 'Chilli III', 0, 'Chilli');
INSERT INTO UpgradeRestaurant2 VALUES (12, 1, 3, 0, 31, 'Yogurt I', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant2 VALUES (12, 2, 4, 120, 36, 'Yogurt II', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant2 VALUES (12, 3, 5, 340, 45, 'Yogurt III', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant2 VALUES (13, 1, 5, 0, 31, 'Soda I', 0, 'Soda');
INSERT INTO UpgradeRestaurant2 VALUES (13, 2, 6, 130, 32, 'Soda II', 0, 'Soda');
INSERT INTO UpgradeRestaurant2 VALUES (13, 3, 8, 360, 45, 'Soda III', 0, 'Soda');
INSERT INTO UpgradeRestaurant2 VALUES (14, 1, 6, 0, 31, 'Nachos I', 0, 'Nacho');
INSERT INTO UpgradeRestaurant2 VALUES (14, 2, 7, 140, 33, 'Nachos II', 0, 'Nacho');
INSERT INTO UpgradeRestaurant2 VALUES (14, 3, 9, 380, 45, 'Nachos III', 0, 'Nacho');
INSERT INTO UpgradeRestaurant2 VALUES (15, 1, 7, 0, 31, 'Nacho Machine I', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant2 VALUES (15, 2, 6, 240, 33, 'Nacho Machine II', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant2 VALUES (15, 3, 5, 620, 45, 'Nacho Machine III', 1, 'MachineNacho');
INSERT INTO UpgradeRestaurant2 VALUES (16, 1, 1, 0, 31, 'Drink Machine I', 0, 'Coke');
INSERT INTO UpgradeRestaurant2 VALUES (16, 2, 2, 240, 32, 'Drink Machine II', 0, 'Coke');
INSERT INTO UpgradeRestaurant2 VALUES (16, 3, 3, 650, 45, 'Drink Machine III', 2, 'Coke');
