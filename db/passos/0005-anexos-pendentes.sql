-- Conteúdo de anexo gravado antes da transação do registro dono (a janela segue
-- respondendo enquanto ele vai para a base). A gravação do dono tira a marca; um
-- conteúdo que ficou marcado é de uma gravação que não terminou e pode ser apagado.
CREATE TABLE ARQUIVOS_PENDENTES (
  ID_ARQUIVO VARCHAR(32) NOT NULL PRIMARY KEY REFERENCES ARQUIVOS(ID_ARQUIVO) ON DELETE CASCADE,
  DESDE TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL);
