-- UpgradeRestaurant3: the upgrade ranks of restaurant 3, one row per product id and rank 1..3.
-- Read by position: 2 RankValue (cook time in s for the pans and the nacho machine, count for the
-- plates, drink machine and fryer, sale price for everything sold), 3 PriceCoin, 4 LevelUnlock
-- (lowest level number that may buy the rank), 5 ItemName, 6 PriceGem (below 1: coins only).
-- IdProduct and Rank are the keys; Product (the tile's product name) is an authoring note.

CREATE TABLE UpgradeRestaurant3 (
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

INSERT INTO UpgradeRestaurant3 VALUES (1, 1, 7, 0, 71, 'Burrito Pan I', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (1, 2, 6, 260, 72, 'Burrito Pan II', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (1, 3, 5, 720, 88, 'Burrito Pan III', 1, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (2, 1, 7, 0, 71, 'Taco Pan I', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant3 VALUES (2, 2, 6, 260, 72, 'Taco Pan II', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant3 VALUES (2, 3, 5, 720, 88, 'Taco Pan III', 1, 'Pan_Taco');
INSERT INTO UpgradeRestaurant3 VALUES (3, 1, 1, 0, 71, 'Burrito Plate I', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (3, 2, 2, 190, 72, 'Burrito Plate II', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (3, 3, 3, 580, 88, 'Burrito Plate III', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (4, 1, 1, 0, 71, 'Taco Plate I', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant3 VALUES (4, 2, 2, 220, 72, 'Taco Plate II', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant3 VALUES (4, 3, 3, 600, 88, 'Taco Plate III', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant3 VALUES (5, 1, 6, 0, 71, 'Tortilla I', 0, 'Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (5, 2, 7, 180, 72, 'Tortilla II', 0, 'Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (5, 3, 10, 500, 88, 'Tortilla III', 0, 'Burrito');
INSERT INTO UpgradeRestaurant3 VALUES (6, 1, 5, 0, 71, 'Taco Shell I', 0, 'Taco');
INSERT INTO UpgradeRestaurant3 VALUES (6, 2, 6, 180, 72, 'Taco Shell II', 0, 'Taco');
INSERT INTO UpgradeRestaurant3 VALUES (6, 3, 8, 500, 88, 'Taco Shell III', 0, 'Taco');
INSERT INTO UpgradeRestaurant3 VALUES (7, 1, 2, 0, 71, 'Cheese I', 0, 'Cheese');
INSERT INTO UpgradeRestaurant3 VALUES (7, 2, 4, 140, 72, 'Cheese II', 0, 'Cheese');
INSERT INTO UpgradeRestaurant3 VALUES (7, 3, 5, 410, 88, 'Cheese III', 0, 'Cheese');
INSERT INTO UpgradeRestaurant3 VALUES (8, 1, 5, 0, 71, 'Taco Meat I', 0, 'Meat');
INSERT INTO UpgradeRestaurant3 VALUES (8, 2, 6, 180, 72, 'Taco Meat II', 0, 'Meat');
INSERT INTO UpgradeRestaurant3 VALUES (8, 3, 8, 500, 88, 'Taco Meat III', 0, 'Meat');
INSERT INTO UpgradeRestaurant3 VALUES (9, 1, 2, 0, 71, 'Salad I', 0, 'Salad');
INSERT INTO UpgradeRestaurant3 VALUES (9, 2, 4, 130, 72, 'Salad II', 0, 'Salad');
INSERT INTO UpgradeRestaurant3 VALUES (9, 3, 5, 360, 88, 'Salad III', 0, 'Salad');
INSERT INTO UpgradeRestaurant3 VALUES (10, 1, 4, 0, 71, 'Guacamole I', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant3 VALUES (10, 2, 5, 140, 73, 'Guacamole II', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant3 VALUES (10, 3, 6, 410, 88, 'Guacamole III', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant3 VALUES (11, 1, 4, 0, 71, 'Chilli I', 0, 'Chilli');
INSERT INTO UpgradeRestaurant3 VALUES (11, 2, 5, 140, 74, 'Chilli II', 0, 'Chilli');
INSERT INTO UpgradeRestaurant3 VALUES (11, 3, 6, 410, 88, 'Chilli III', 0, 'Chilli');
INSERT INTO UpgradeRestaurant3 VALUES (12, 1, 4, 0, 71, 'Yogurt I', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant3 VALUES (12, 2, 5, 140, 75, 'Yogurt II', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant3 VALUES (12, 3, 6, 410, 88, 'Yogurt III', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant3 VALUES (13, 1, 6, 0, 71, 'Soda I', 0, 'Soda');
INSERT INTO UpgradeRestaurant3 VALUES (13, 2, 7, 160, 72, 'Soda II', 0, 'Soda');
INSERT INTO UpgradeRestaurant3 VALUES (13, 3, 10, 430, 88, 'Soda III', 0, 'Soda');
INSERT INTO UpgradeRestaurant3 VALUES (14, 1, 7, 0, 71, 'Nachos I', 0, 'Nacho');
INSERT INTO UpgradeRestaurant3 VALUES (14, 2, 8, 170, 73, 'Nachos II', 0, 'Nacho');
INSERT INTO UpgradeRestaurant3 VALUES (14, 3, 11, 460, 88, 'Nachos III', 0, 'Nacho');
INSERT INTO UpgradeRestaurant3 VALUES (15, 1, 7, 0, 71, 'Nacho Machine I', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant3 VALUES (15, 2, 6, 290, 73, 'Nacho Machine II', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant3 VALUES (15, 3, 5, 740, 88, 'Nacho Machine III', 1, 'MachineNacho');
INSERT INTO UpgradeRestaurant3 VALUES (16, 1, 1, 0, 71, 'Drink Machine I', 0, 'Coke');
INSERT INTO UpgradeRestaurant3 VALUES (16, 2, 2, 290, 72, 'Drink Machine II', 0, 'Coke');
INSERT INTO UpgradeRestaurant3 VALUES (16, 3, 3, 780, 88, 'Drink Machine III', 2, 'Coke');
