-- UpgradeRestaurant6: the upgrade ranks of restaurant 6, one row per product id and rank 1..3.
-- Read by position: 2 RankValue (cook time in s for the pans and the nacho machine, count for the
-- plates, drink machine and fryer, sale price for everything sold), 3 PriceCoin, 4 LevelUnlock
-- (lowest level number that may buy the rank), 5 ItemName, 6 PriceGem (below 1: coins only).
-- IdProduct and Rank are the keys; Product (the tile's product name) is an authoring note.

CREATE TABLE UpgradeRestaurant6 (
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

INSERT INTO UpgradeRestaurant6 VALUES (1, 1, 7, 0, 201, 'Burrito Pan I', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (1, 2, 6, 400, 202, 'Burrito Pan II', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (1, 3, 5, 1080, 215, 'Burrito Pan III', 1, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (2, 1, 7, 0, 201, 'Taco Pan I', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant6 VALUES (2, 2, 6, 400, 202, 'Taco Pan II', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant6 VALUES (2, 3, 5, 1080, 215, 'Taco Pan III', 1, 'Pan_Taco');
INSERT INTO UpgradeRestaurant6 VALUES (3, 1, 1, 0, 201, 'Burrito Plate I', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (3, 2, 2, 290, 202, 'Burrito Plate II', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (3, 3, 3, 860, 215, 'Burrito Plate III', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (4, 1, 1, 0, 201, 'Taco Plate I', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant6 VALUES (4, 2, 2, 320, 202, 'Taco Plate II', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant6 VALUES (4, 3, 3, 900, 215, 'Taco Plate III', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant6 VALUES (5, 1, 9, 0, 201, 'Tortilla I', 0, 'Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (5, 2, 11, 270, 202, 'Tortilla II', 0, 'Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (5, 3, 14, 760, 215, 'Tortilla III', 0, 'Burrito');
INSERT INTO UpgradeRestaurant6 VALUES (6, 1, 7, 0, 201, 'Taco Shell I', 0, 'Taco');
INSERT INTO UpgradeRestaurant6 VALUES (6, 2, 9, 270, 202, 'Taco Shell II', 0, 'Taco');
INSERT INTO UpgradeRestaurant6 VALUES (6, 3, 13, 760, 215, 'Taco Shell III', 0, 'Taco');
INSERT INTO UpgradeRestaurant6 VALUES (7, 1, 4, 0, 201, 'Cheese I', 0, 'Cheese');
INSERT INTO UpgradeRestaurant6 VALUES (7, 2, 5, 220, 202, 'Cheese II', 0, 'Cheese');
INSERT INTO UpgradeRestaurant6 VALUES (7, 3, 7, 610, 215, 'Cheese III', 0, 'Cheese');
INSERT INTO UpgradeRestaurant6 VALUES (8, 1, 7, 0, 201, 'Taco Meat I', 0, 'Meat');
INSERT INTO UpgradeRestaurant6 VALUES (8, 2, 9, 270, 202, 'Taco Meat II', 0, 'Meat');
INSERT INTO UpgradeRestaurant6 VALUES (8, 3, 13, 760, 215, 'Taco Meat III', 0, 'Meat');
INSERT INTO UpgradeRestaurant6 VALUES (9, 1, 4, 0, 201, 'Salad I', 0, 'Salad');
INSERT INTO UpgradeRestaurant6 VALUES (9, 2, 5, 200, 202, 'Salad II', 0, 'Salad');
INSERT INTO UpgradeRestaurant6 VALUES (9, 3, 7, 540, 215, 'Salad III', 0, 'Salad');
INSERT INTO UpgradeRestaurant6 VALUES (10, 1, 5, 0, 201, 'Guacamole I', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant6 VALUES (10, 2, 7, 220, 203, 'Guacamole II', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant6 VALUES (10, 3, 9, 610, 215, 'Guacamole III', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant6 VALUES (11, 1, 5, 0, 201, 'Chilli I', 0, 'Chilli');
INSERT INTO UpgradeRestaurant6 VALUES (11, 2, 7, 220, 204, 'Chilli II', 0, 'Chilli');
INSERT INTO UpgradeRestaurant6 VALUES (11, 3, 9, 610, 215, 'Chilli III', 0, 'Chilli');
INSERT INTO UpgradeRestaurant6 VALUES (12, 1, 5, 0, 201, 'Yogurt I', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant6 VALUES (12, 2, 7, 220, 205, 'Yogurt II', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant6 VALUES (12, 3, 9, 610, 215, 'Yogurt III', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant6 VALUES (13, 1, 9, 0, 201, 'Soda I', 0, 'Soda');
INSERT INTO UpgradeRestaurant6 VALUES (13, 2, 11, 230, 202, 'Soda II', 0, 'Soda');
INSERT INTO UpgradeRestaurant6 VALUES (13, 3, 14, 650, 215, 'Soda III', 0, 'Soda');
INSERT INTO UpgradeRestaurant6 VALUES (14, 1, 11, 0, 201, 'Nachos I', 0, 'Nacho');
INSERT INTO UpgradeRestaurant6 VALUES (14, 2, 13, 250, 203, 'Nachos II', 0, 'Nacho');
INSERT INTO UpgradeRestaurant6 VALUES (14, 3, 16, 680, 215, 'Nachos III', 0, 'Nacho');
INSERT INTO UpgradeRestaurant6 VALUES (15, 1, 7, 0, 201, 'Nacho Machine I', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant6 VALUES (15, 2, 6, 430, 203, 'Nacho Machine II', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant6 VALUES (15, 3, 5, 1120, 215, 'Nacho Machine III', 1, 'MachineNacho');
INSERT INTO UpgradeRestaurant6 VALUES (16, 1, 1, 0, 201, 'Drink Machine I', 0, 'Coke');
INSERT INTO UpgradeRestaurant6 VALUES (16, 2, 2, 430, 202, 'Drink Machine II', 0, 'Coke');
INSERT INTO UpgradeRestaurant6 VALUES (16, 3, 3, 1170, 215, 'Drink Machine III', 2, 'Coke');
