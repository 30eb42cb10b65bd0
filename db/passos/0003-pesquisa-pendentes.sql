-- Os contatos que já existiam entram no índice da pesquisa na próxima pesquisa.
INSERT INTO PESQUISA_PENDENTES (ID_PESSOA) SELECT ID_PESSOA FROM PESSOAS;
