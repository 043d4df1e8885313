-- UpgradeRestaurant5: the upgrade ranks of restaurant 5, one row per product id and rank 1..3.
-- Read by position: 2 RankValue (cook time in s for the pans and the nacho machine, count for the
-- plates, drink machine and fryer, sale price for everything sold), 3 PriceCoin, 4 LevelUnlock
-- (lowest level number that may buy the rank), 5 ItemName, 6 PriceGem (below 1: coins only).
-- IdProduct and Rank are the keys; Product (the tile's product name) is an authoring note.

CREATE TABLE UpgradeRestaurant5 (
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

INSERT INTO UpgradeRestaurant5 VALUES (1, 1, 7, 0, 161, 'Burrito Pan I', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (1, 2, 6, 350, 162, 'Burrito Pan II', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (1, 3, 5, 960, 175, 'Burrito Pan III', 1, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (2, 1, 7, 0, 161, 'Taco Pan I', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant5 VALUES (2, 2, 6, 350, 162, 'Taco Pan II', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant5 VALUES (2, 3, 5, 960, 175, 'Taco Pan III', 1, 'Pan_Taco');
INSERT INTO UpgradeRestaurant5 VALUES (3, 1, 1, 0, 161, 'Burrito Plate I', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (3, 2, 2, 260, 162, 'Burrito Plate II', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (3, 3, 3, 770, 175, 'Burrito Plate III', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (4, 1, 1, 0, 161, 'Taco Plate I', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant5 VALUES (4, 2, 2, 290, 162, 'Taco Plate II', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant5 VALUES (4, 3, 3, 800, 175, 'Taco Plate III', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant5 VALUES (5, 1, 8, 0, 161, 'Tortilla I', 0, 'Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (5, 2, 10, 240, 162, 'Tortilla II', 0, 'Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (5, 3, 13, 670, 175, 'Tortilla III', 0, 'Burrito');
INSERT INTO UpgradeRestaurant5 VALUES (6, 1, 6, 0, 161, 'Taco Shell I', 0, 'Taco');
INSERT INTO UpgradeRestaurant5 VALUES (6, 2, 8, 240, 162, 'Taco Shell II', 0, 'Taco');
INSERT INTO UpgradeRestaurant5 VALUES (6, 3, 11, 670, 175, 'Taco Shell III', 0, 'Taco');
INSERT INTO UpgradeRestaurant5 VALUES (7, 1, 3, 0, 161, 'Cheese I', 0, 'Cheese');
INSERT INTO UpgradeRestaurant5 VALUES (7, 2, 5, 190, 162, 'Cheese II', 0, 'Cheese');
INSERT INTO UpgradeRestaurant5 VALUES (7, 3, 6, 540, 175, 'Cheese III', 0, 'Cheese');
INSERT INTO UpgradeRestaurant5 VALUES (8, 1, 6, 0, 161, 'Taco Meat I', 0, 'Meat');
INSERT INTO UpgradeRestaurant5 VALUES (8, 2, 8, 240, 162, 'Taco Meat II', 0, 'Meat');
INSERT INTO UpgradeRestaurant5 VALUES (8, 3, 11, 670, 175, 'Taco Meat III', 0, 'Meat');
INSERT INTO UpgradeRestaurant5 VALUES (9, 1, 3, 0, 161, 'Salad I', 0, 'Salad');
INSERT INTO UpgradeRestaurant5 VALUES (9, 2, 5, 180, 162, 'Salad II', 0, 'Salad');
INSERT INTO UpgradeRestaurant5 VALUES (9, 3, 6, 480, 175, 'Salad III', 0, 'Salad');
INSERT INTO UpgradeRestaurant5 VALUES (10, 1, 5, 0, 161, 'Guacamole I', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant5 VALUES (10, 2, 6, 190, 163, 'Guacamole II', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant5 VALUES (10, 3, 8, 540, 175, 'Guacamole III', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant5 VALUES (11, 1, 5, 0, 161, 'Chilli I', 0, 'Chilli');
INSERT INTO UpgradeRestaurant5 VALUES (11, 2, 6, 190, 164, 'Chilli II', 0, 'Chilli');
INSERT INTO UpgradeRestaurant5 VALUES (11, 3, 8, 540, 175, 'Chilli III', 0, 'Chilli');
INSERT INTO UpgradeRestaurant5 VALUES (12, 1, 5, 0, 161, 'Yogurt I', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant5 VALUES (12, 2, 6, 190, 165, 'Yogurt II', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant5 VALUES (12, 3, 8, 540, 175, 'Yogurt III', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant5 VALUES (13, 1, 8, 0, 161, 'Soda I', 0, 'Soda');
INSERT INTO UpgradeRestaurant5 VALUES (13, 2, 10, 210, 162, 'Soda II', 0, 'Soda');
INSERT INTO UpgradeRestaurant5 VALUES (13, 3, 13, 580, 175, 'Soda III', 0, 'Soda');
INSERT INTO UpgradeRestaurant5 VALUES (14, 1, 10, 0, 161, 'Nachos I', 0, 'Nacho');
INSERT INTO UpgradeRestaurant5 VALUES (14, 2, 11, 220, 163, 'Nachos II', 0, 'Nacho');
INSERT INTO UpgradeRestaurant5 VALUES (14, 3, 14, 610, 175, 'Nachos III', 0, 'Nacho');
INSERT INTO UpgradeRestaurant5 VALUES (15, 1, 7, 0, 161, 'Nacho Machine I', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant5 VALUES (15, 2, 6, 380, 163, 'Nacho Machine II', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant5 VALUES (15, 3, 5, 990, 175, 'Nacho Machine III', 1, 'MachineNacho');
INSERT INTO UpgradeRestaurant5 VALUES (16, 1, 1, 0, 161, 'Drink Machine I', 0, 'Coke');
INSERT INTO UpgradeRestaurant5 VALUES (16, 2, 2, 380, 162, 'Drink Machine II', 0, 'Coke');
INSERT INTO UpgradeRestaurant5 VALUES (16, 3, 3, 1040, 175, 'Drink Machine III', 2, 'Coke');
