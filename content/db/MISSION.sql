-- MISSION: the missions listed by the missions popup, read by position: 0 TITLE, 1 CONTENT,
-- 2 COIN_REWARD, 3 GEM_REWARD, 4 CUR_RESULT, 5 FINISH_RESULT, 6 IS_FINISH; IS_DONE is only written.
-- Titles and contents double as settings keys, so each is unique and contains a blank.
-- Nothing in the game advances CUR_RESULT: the first two rows ship claimable as welcome gifts.

CREATE TABLE MISSION (
  TITLE TEXT NOT NULL UNIQUE,
  CONTENT TEXT NOT NULL UNIQUE,
  COIN_REWARD INTEGER NOT NULL,
  GEM_REWARD INTEGER NOT NULL,
  CUR_RESULT INTEGER NOT NULL,
  FINISH_RESULT INTEGER NOT NULL,
  IS_FINISH INTEGER NOT NULL DEFAULT 0,
  IS_DONE INTEGER NOT NULL DEFAULT 0
);

INSERT INTO MISSION VALUES ('Mission: Warm Welcome', 'A welcome gift for opening the missions board', 100, 2, 1, 1, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Starter Purse', 'A purse of coins to set up the first kitchen', 200, 0, 1, 1, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Busy Counter', 'SERVE 50 customers in any restaurant', 150, 1, 0, 50, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Thirsty Crowd', 'DRINK orders: hand out 30 drinks', 100, 1, 0, 30, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Bun Master', 'SANDWICH orders: serve 40 burgers and hot dogs', 200, 1, 0, 40, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Piggy Bank', 'COINS to bank: earn 1000 coins in won levels', 300, 2, 0, 1000, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Quick Hands', 'TIPS from quick service: collect 100 tip coins', 150, 1, 0, 100, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Never Give Up', 'LOSE a level 5 times and keep cooking', 100, 1, 0, 5, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Clean Kitchen', 'THROW 10 burnt items into the bin', 100, 1, 0, 10, 0, 0);
INSERT INTO MISSION VALUES ('Mission: Long Haul', 'SERVE 500 customers across the seven restaurants', 1000, 5, 0, 500, 0, 0);
