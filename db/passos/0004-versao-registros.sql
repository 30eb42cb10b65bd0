-- Quantas vezes cada contato e cada negócio foi gravado: a estação que grava confere,
-- na transação da gravação, se outra estação gravou ou excluiu o registro depois que
-- ela o abriu.
ALTER TABLE PESSOAS ADD VERSAO INTEGER DEFAULT 0 NOT NULL;
ALTER TABLE NEGOCIOS ADD VERSAO INTEGER DEFAULT 0 NOT NULL;
