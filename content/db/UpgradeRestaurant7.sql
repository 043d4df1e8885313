-- UpgradeRestaurant7: the upgrade ranks of restaurant 7, one row per product id and rank 1..3.
-- Read by position: 2 RankValue (cook time in s for the pans and the nacho machine, count for the
-- plates, drink machine and fryer, sale price for everything sold), 3 PriceCoin, 4 LevelUnlock
-- (lowest level number that may buy the rank), 5 ItemName, 6 PriceGem (below 1: coins only).
-- IdProduct and Rank are the keys; Product (the tile's product name) is an authoring note.

CREATE TABLE UpgradeRestaurant7 (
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

INSERT INTO UpgradeRestaurant7 VALUES (1, 1, 7, 0, 241, 'Burrito Pan I', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (1, 2, 6, 440, 242, 'Burrito Pan II', 0, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (1, 3, 5, 1200, 255, 'Burrito Pan III', 1, 'Pan_Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (2, 1, 7, 0, 241, 'Taco Pan I', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant7 VALUES (2, 2, 6, 440, 242, 'Taco Pan II', 0, 'Pan_Taco');
INSERT INTO UpgradeRestaurant7 VALUES (2, 3, 5, 1200, 255, 'Taco Pan III', 1, 'Pan_Taco');
INSERT INTO UpgradeRestaurant7 VALUES (3, 1, 1, 0, 241, 'Burrito Plate I', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (3, 2, 2, 320, 242, 'Burrito Plate II', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (3, 3, 3, 960, 255, 'Burrito Plate III', 0, 'Dish_Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (4, 1, 1, 0, 241, 'Taco Plate I', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant7 VALUES (4, 2, 2, 360, 242, 'Taco Plate II', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant7 VALUES (4, 3, 3, 1000, 255, 'Taco Plate III', 0, 'Dish_Taco');
INSERT INTO UpgradeRestaurant7 VALUES (5, 1, 10, 0, 241, 'Tortilla I', 0, 'Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (5, 2, 12, 300, 242, 'Tortilla II', 0, 'Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (5, 3, 16, 840, 255, 'Tortilla III', 0, 'Burrito');
INSERT INTO UpgradeRestaurant7 VALUES (6, 1, 8, 0, 241, 'Taco Shell I', 0, 'Taco');
INSERT INTO UpgradeRestaurant7 VALUES (6, 2, 10, 300, 242, 'Taco Shell II', 0, 'Taco');
INSERT INTO UpgradeRestaurant7 VALUES (6, 3, 14, 840, 255, 'Taco Shell III', 0, 'Taco');
INSERT INTO UpgradeRestaurant7 VALUES (7, 1, 4, 0, 241, 'Cheese I', 0, 'Cheese');
INSERT INTO UpgradeRestaurant7 VALUES (7, 2, 6, 240, 242, 'Cheese II', 0, 'Cheese');
INSERT INTO UpgradeRestaurant7 VALUES (7, 3, 8, 680, 255, 'Cheese III', 0, 'Cheese');
INSERT INTO UpgradeRestaurant7 VALUES (8, 1, 8, 0, 241, 'Taco Meat I', 0, 'Meat');
INSERT INTO UpgradeRestaurant7 VALUES (8, 2, 10, 300, 242, 'Taco Meat II', 0, 'Meat');
INSERT INTO UpgradeRestaurant7 VALUES (8, 3, 14, 840, 255, 'Taco Meat III', 0, 'Meat');
INSERT INTO UpgradeRestaurant7 VALUES (9, 1, 4, 0, 241, 'Salad I', 0, 'Salad');
INSERT INTO UpgradeRestaurant7 VALUES (9, 2, 6, 220, 242, 'Salad II', 0, 'Salad');
INSERT INTO UpgradeRestaurant7 VALUES (9, 3, 8, 600, 255, 'Salad III', 0, 'Salad');
INSERT INTO UpgradeRestaurant7 VALUES (10, 1, 6, 0, 241, 'Guacamole I', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant7 VALUES (10, 2, 8, 240, 243, 'Guacamole II', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant7 VALUES (10, 3, 10, 680, 255, 'Guacamole III', 0, 'Guacaole');
INSERT INTO UpgradeRestaurant7 VALUES (11, 1, 6, 0, 241, 'Chilli I', 0, 'Chilli');
INSERT INTO UpgradeRestaurant7 VALUES (11, 2, 8, 240, 244, 'Chilli II', 0, 'Chilli');
INSERT INTO UpgradeRestaurant7 VALUES (11, 3, 10, 680, 255, 'Chilli III', 0, 'Chilli');
INSERT INTO UpgradeRestaurant7 VALUES (12, 1, 6, 0, 241, 'Yogurt I', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant7 VALUES (12, 2, 8, 240, 245, 'Yogurt II', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant7 VALUES (12, 3, 10, 680, 255, 'Yogurt III', 0, 'Yorgurt');
INSERT INTO UpgradeRestaurant7 VALUES (13, 1, 10, 0, 241, 'Soda I', 0, 'Soda');
INSERT INTO UpgradeRestaurant7 VALUES (13, 2, 12, 260, 242, 'Soda II', 0, 'Soda');
INSERT INTO UpgradeRestaurant7 VALUES (13, 3, 16, 720, 255, 'Soda III', 0, 'Soda');
INSERT INTO UpgradeRestaurant7 VALUES (14, 1, 12, 0, 241, 'Nachos I', 0, 'Nacho');
INSERT INTO UpgradeRestaurant7 VALUES (14, 2, 14, 280, 243, 'Nachos II', 0, 'Nacho');
INSERT INTO UpgradeRestaurant7 VALUES (14, 3, 18, 760, 255, 'Nachos III', 0, 'Nacho');
INSERT INTO UpgradeRestaurant7 VALUES (15, 1, 7, 0, 241, 'Nacho Machine I', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant7 VALUES (15, 2, 6, 480, 243, 'Nacho Machine II', 0, 'MachineNacho');
INSERT INTO UpgradeRestaurant7 VALUES (15, 3, 5, 1240, 255, 'Nacho Machine III', 1, 'MachineNacho');
INSERT INTO UpgradeRestaurant7 VALUES (16, 1, 1, 0, 241, 'Drink Machine I', 0, 'Coke');
INSERT INTO UpgradeRestaurant7 VALUES (16, 2, 2, 480, 242, 'Drink Machine II', 0, 'Coke');
INSERT INTO UpgradeRestaurant7 VALUES (16, 3, 3, 1300, 255, 'Drink Machine III', 2, 'Coke');
