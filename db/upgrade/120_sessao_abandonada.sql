-- Sessions that a station gave up (a statement unanswered past its deadline) and told to end, so
-- that their boxes are settled as those of an ended session (a new, empty table).
CREATE TABLE IF NOT EXISTS zelor.sessao_abandonada (
  sessao   text PRIMARY KEY,
  usuario  text NOT NULL,
  data     timestamp NOT NULL DEFAULT localtimestamp
);
