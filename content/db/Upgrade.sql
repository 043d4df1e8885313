-- Upgrade: the upgrade ranks of restaurant 1, one row per product id and rank 1..3.
-- Read by position: 2 RankValue (cook time in s for the pans and the nacho machine, count for the
-- plates, drink machine and fryer, sale price for everything sold), 3 PriceCoin, 4 LevelUnlock
-- (lowest level number that may buy the rank), 5 ItemName, 6 PriceGem (below 1: coins only).
-- IdProduct and Rank are the keys; Product (the tile's product name) is an authoring note.

CREATE TABLE Upgrade (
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

INSERT INTO Upgrade VALUES (1, 1, 7, 0, 1, 'Grill Pan I', 0, 'Round_Pan');
INSERT INTO Upgrade VALUES (1, 2, 6, 0, 5, 'Grill Pan II', 0, 'Round_Pan');
INSERT INTO Upgrade VALUES (1, 3, 5, 450, 11, 'Grill Pan III', 1, 'Round_Pan');
INSERT INTO Upgrade VALUES (2, 1, 7, 0, 1, 'Sausage Pan I', 0, 'Square_Pan');
INSERT INTO Upgrade VALUES (2, 2, 6, 180, 3, 'Sausage Pan II', 0, 'Square_Pan');
INSERT INTO Upgrade VALUES (2, 3, 5, 500, 11, 'Sausage Pan III', 1, 'Square_Pan');
INSERT INTO Upgrade VALUES (3, 1, 1, 0, 1, 'Burger Plate I', 0, 'Dish_Bugger');
INSERT INTO Upgrade VALUES (3, 2, 2, 120, 2, 'Burger Plate II', 0, 'Dish_Bugger');
INSERT INTO Upgrade VALUES (3, 3, 3, 400, 11, 'Burger Plate III', 0, 'Dish_Bugger');
INSERT INTO Upgrade VALUES (4, 1, 1, 0, 1, 'Hot Dog Plate I', 0, 'Dish_Hotdog');
INSERT INTO Upgrade VALUES (4, 2, 2, 150, 3, 'Hot Dog Plate II', 0, 'Dish_Hotdog');
INSERT INTO Upgrade VALUES (4, 3, 3, 420, 11, 'Hot Dog Plate III', 0, 'Dish_Hotdog');
INSERT INTO Upgrade VALUES (5, 1, 3, 0, 1, 'Hot Dog Bun I', 0, 'Hotdog');
INSERT INTO Upgrade VALUES (5, 2, 4, 100, 3, 'Hot Dog Bun II', 0, 'Hotdog');
INSERT INTO Upgrade VALUES (5, 3, 5, 300, 11, 'Hot Dog Bun III', 0, 'Hotdog');
INSERT INTO Upgrade VALUES (6, 1, 3, 0, 1, 'Burger Bun I', 0, 'Burger');
INSERT INTO Upgrade VALUES (6, 2, 4, 100, 2, 'Burger Bun II', 0, 'Burger');
INSERT INTO Upgrade VALUES (6, 3, 5, 300, 11, 'Burger Bun III', 0, 'Burger');
INSERT INTO Upgrade VALUES (7, 1, 4, 0, 1, 'Sausage I', 0, 'Sausage');
INSERT INTO Upgrade VALUES (7, 2, 5, 140, 3, 'Sausage II', 0, 'Sausage');
INSERT INTO Upgrade VALUES (7, 3, 7, 380, 11, 'Sausage III', 0, 'Sausage');
INSERT INTO Upgrade VALUES (8, 1, 5, 0, 1, 'Patty I', 0, 'Meat');
INSERT INTO Upgrade VALUES (8, 2, 6, 140, 2, 'Patty II', 0, 'Meat');
INSERT INTO Upgrade VALUES (8, 3, 8, 380, 11, 'Patty III', 0, 'Meat');
INSERT INTO Upgrade VALUES (9, 1, 2, 0, 1, 'Tomato I', 0, 'Tomato');
INSERT INTO Upgrade VALUES (9, 2, 3, 90, 7, 'Tomato II', 0, 'Tomato');
INSERT INTO Upgrade VALUES (9, 3, 4, 260, 11, 'Tomato III', 0, 'Tomato');
INSERT INTO Upgrade VALUES (10, 1, 2, 0, 1, 'Ketchup I', 0, 'Chetkup');
INSERT INTO Upgrade VALUES (10, 2, 3, 90, 6, 'Ketchup II', 0, 'Chetkup');
INSERT INTO Upgrade VALUES (10, 3, 4, 260, 11, 'Ketchup III', 0, 'Chetkup');
INSERT INTO Upgrade VALUES (11, 1, 4, 0, 1, 'Soda I', 0, 'Soda');
INSERT INTO Upgrade VALUES (11, 2, 5, 110, 2, 'Soda II', 0, 'Soda');
INSERT INTO Upgrade VALUES (11, 3, 6, 320, 11, 'Soda III', 0, 'Soda');
INSERT INTO Upgrade VALUES (12, 1, 3, 0, 1, 'Cheese I', 0, 'Chesse');
INSERT INTO Upgrade VALUES (12, 2, 4, 120, 13, 'Cheese II', 0, 'Chesse');
INSERT INTO Upgrade VALUES (12, 3, 5, 340, 17, 'Cheese III', 0, 'Chesse');
INSERT INTO Upgrade VALUES (13, 1, 2, 0, 1, 'Lettuce I', 0, 'Lettuce');
INSERT INTO Upgrade VALUES (13, 2, 3, 90, 9, 'Lettuce II', 0, 'Lettuce');
INSERT INTO Upgrade VALUES (13, 3, 4, 260, 13, 'Lettuce III', 0, 'Lettuce');
INSERT INTO Upgrade VALUES (14, 1, 1, 0, 1, 'Fryer I', 0, 'Machine');
INSERT INTO Upgrade VALUES (14, 2, 2, 200, 8, 'Fryer II', 0, 'Machine');
INSERT INTO Upgrade VALUES (14, 3, 3, 500, 12, 'Fryer III', 1, 'Machine');
INSERT INTO Upgrade VALUES (15, 1, 4, 0, 1, 'Fries I', 0, 'Fried');
INSERT INTO Upgrade VALUES (15, 2, 5, 110, 8, 'Fries II', 0, 'Fried');
INSERT INTO Upgrade VALUES (15, 3, 6, 320, 12, 'Fries III', 0, 'Fried');
INSERT INTO Upgrade VALUES (16, 1, 1, 0, 1, 'Drink Machine I', 0, 'Coke');
INSERT INTO Upgrade VALUES (16, 2, 2, 200, 2, 'Drink Machine II', 0, 'Coke');
INSERT INTO Upgrade VALUES (16, 3, 3, 550, 11, 'Drink Machine III', 2, 'Coke');
