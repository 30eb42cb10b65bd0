/*
 * Checks the delivered database schema directly. It covers the width of every column the program
 * writes, the total number of user tables, a UTF-8 round trip, and which deletes cascade and which
 * leave rows behind. Each test builds a new TBaseTeste in init and drops it in cleanup. Column
 * checks go through the RDB$ system tables, and data checks use raw SQL through executar and
 * contar.
 */
#include "TBaseTeste.h"

#include <QtTest>
#include <memory>

// A base entregue: todas as tabelas e colunas com as larguras que o programa grava, e
// nenhuma exclusão que o programa faz é recusada pelas chaves.
class TstBaseEntregue : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Largura em caracteres (0: não é texto) de TABELA.COLUNA; -1 quando não existe.
    int largura(const QString& tabela, const QString& coluna)
    {
        // Borrows the shared FDQuery4 from the data module and closes it before returning, so
        // later users of the same query find it free.
        TConsulta& q = base->dataModule().FDQuery4;
        q.novoSql("SELECT F.RDB$CHARACTER_LENGTH AS LARGURA, F.RDB$FIELD_TYPE AS TIPO "
                  "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                  "WHERE RF.RDB$RELATION_NAME = :T AND RF.RDB$FIELD_NAME = :C");
        q.setTextoInteiro("T", tabela);
        q.setTextoInteiro("C", coluna);
        q.abrir();
        // No matching row gives -1, field type code 37 gives the character length, and any other
        // type gives 0. For example, GRUPOS.NOME yields 100, PESSOAS.VERSAO yields 0, and a
        // misspelled column yields -1.
        const int l = q.eof() ? -1 : (q.campoInteiro("TIPO") == 37 ? int(q.campoInteiro("LARGURA")) : 0);
        q.fechar();
        return l;
    }

private slots:
    void init() { base = std::make_unique<TBaseTeste>(); }
    void cleanup() { base.reset(); }

    void colunas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("colunas");  // NOME:largura, 0 para não-texto
        // One row per data table, 29 in all, the same 29 counted in tabelasDoEsquema. Widths are
        // in characters, and 0 marks columns of any other type, such as DATA_NASCIMENTO_FUNDACAO
        // or ARQUIVO.
        QTest::newRow("GRUPOS") << "GRUPOS" << "ID_GRUPO:32 NOME:100";
        QTest::newRow("STATUS") << "STATUS" << "ID_STATUS:32 NOME:45 COR:45";
        QTest::newRow("TIPO_PESSOAS") << "TIPO_PESSOAS" << "TIPO_PESSOA:32 NOME:100";
        QTest::newRow("OPERADORAS") << "OPERADORAS" << "ID_OPERADORA:32 NOME:45";
        QTest::newRow("TIPOS_TELEFONE") << "TIPOS_TELEFONE" << "ID_TIPO_TELEFONE:32 NOME:45";
        QTest::newRow("HP_TIPOS_MIDIA_SOCIAL") << "HP_TIPOS_MIDIA_SOCIAL" << "ID_TIPO_MIDIA_SOCIAL:32 NOME:45";
        QTest::newRow("TIPOS_ENDERECO") << "TIPOS_ENDERECO" << "ID_TIPO_ENDERECO:32 NOME:100";
        QTest::newRow("TIPO_DOCUMENTOS") << "TIPO_DOCUMENTOS" << "ID_TIPO_DOCUMENTO:32 NOME:100";
        QTest::newRow("TIPO_HISTORICOS") << "TIPO_HISTORICOS" << "ID_TIPO_HISTORICO:32 NOME:100 COR:32";
        QTest::newRow("INTERESSES_SERVICOS") << "INTERESSES_SERVICOS" << "ID_INTERESSE_SERVICO:32 NOME:100";
        QTest::newRow("PERFIS") << "PERFIS" << "ID_PERFIL:32 NOME:45 PERMISSOES:100";
        QTest::newRow("USUARIOS") << "USUARIOS"
                                  << "ID_USUARIO:32 NOME:255 LOGIN:45 EMAIL:255 ID_PERFIL:32 SENHA:45 BLOQUEADO:1 ESTILO:32";
        QTest::newRow("PESSOAS") << "PESSOAS"
                                 << "ID_PESSOA:32 NOME:255 DATA_NASCIMENTO_FUNDACAO:0 OBSERVACAO:500 VISIBILIDADE:1 "
                                    "ID_GRUPO:32 TIPO_PESSOA:32 ID_STATUS:32 ID_USUARIO:32 VERSAO:0";
        QTest::newRow("TELEFONES") << "TELEFONES"
                                   << "ID_TELEFONE:32 ID_PESSOA:32 ID_OPERADORA:32 ID_TIPO_TELEFONE:32 DD:3 NUMERO:20 WHATSAPP:1";
        QTest::newRow("HP_MIDIAS_SOCIAIS") << "HP_MIDIAS_SOCIAIS"
                                           << "ID_HP_MIDIAS_SOCIAIS:32 ID_PESSOA:32 ID_TIPO_MIDIA_SOCIAL:32 URL:255 OBSERVACAO:500";
        QTest::newRow("ENDERECOS") << "ENDERECOS" << "ID_ENDERECO:32 LOGRADOURO:100 ESTADO:2 CIDADE:100 BAIRRO:100 CEP:15";
        QTest::newRow("ENDERECOS_PESSOAS") << "ENDERECOS_PESSOAS"
                                           << "ID_ENDERECO_PESSOA:32 ID_ENDERECO:32 ID_PESSOA:32 ID_TIPO_ENDERECO:32 "
                                              "NUMERO:10 PRINCIPAL:1 CAIXA_POSTAL:45 LATITUDE:45 LONGITUDE:45";
        QTest::newRow("DOCUMENTOS") << "DOCUMENTOS" << "ID_DOCUMENTO:32 ID_PESSOA:32 ID_TIPO_DOCUMENTO:32 VALOR:45";
        QTest::newRow("INTERESSES_SERVICOS_PESSOAS") << "INTERESSES_SERVICOS_PESSOAS" << "ID_INTERESSE_SERVICO:32 ID_PESSOA:32";
        QTest::newRow("NEGOCIOS") << "NEGOCIOS"
                                  << "ID_NEGOCIO:32 ID_PESSOA:32 ID_USUARIO:32 TITULO:100 DATA_INICIAR:0 DATA_TERMINAR:0 "
                                     "VALOR_NEGOCIO:0 ETAPAS:2 OBSERVACAO:500 RESULTADO:2 VISIBILIDADE:1 NOTA:2 VERSAO:0";
        QTest::newRow("INTERESSES_SERVICOS_NEGOCIOS") << "INTERESSES_SERVICOS_NEGOCIOS" << "ID_INTERESSE_SERVICO:32 ID_NEGOCIO:32";
        QTest::newRow("TAREFAS") << "TAREFAS"
                                 << "ID_TAREFA:32 ID_NEGOCIO:32 ID_USUARIO:32 DATA_HORA_AVISO:0 DATA_HORA_EFETIVA:0 "
                                    "AVISADO:1 ENVIAR_EMAIL:2 TEXTO:0 STATUS:1";
        QTest::newRow("HISTORICOS") << "HISTORICOS" << "ID_HISTORICO:32 ID_PESSOA:32 ID_TIPO_HISTORICO:32 DATA:0 TEXTO:0";
        QTest::newRow("HISTORICOS_NEGOCIOS") << "HISTORICOS_NEGOCIOS"
                                             << "ID_HISTORICO:32 ID_NEGOCIO:32 ID_TIPO_HISTORICO:32 DATA:0 TEXTO:0";
        QTest::newRow("ARQUIVOS") << "ARQUIVOS" << "ID_ARQUIVO:32 NOME:255 TITULO:100 OBSERVACAO:500 DATA:0 ARQUIVO:0 ID_USUARIO:32";
        QTest::newRow("ARQUIVOS_PESSOAS") << "ARQUIVOS_PESSOAS" << "ID_ARQUIVO:32 ID_PESSOA:32";
        QTest::newRow("ARQUIVOS_NEGOCIOS") << "ARQUIVOS_NEGOCIOS" << "ID_ARQUIVO:32 ID_NEGOCIO:32";
        QTest::newRow("ARQUIVOS_HISTORICOS") << "ARQUIVOS_HISTORICOS" << "ID_ARQUIVO:32 ID_HISTORICO:32";
        QTest::newRow("ARQUIVOS_HISTORICOS_NEGOCIOS") << "ARQUIVOS_HISTORICOS_NEGOCIOS" << "ID_ARQUIVO:32 ID_HISTORICO:32";
    }
    void colunas()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, colunas);
        // Every listed column is compared one by one. Then the table's column count must equal the
        // number of entries, so an extra, unlisted column also fails.
        for (const QString& par : colunas.split(' ')) {
            // Each entry splits at the colon: "ID_GRUPO:32" gives column ID_GRUPO and width 32. A
            // column missing from the table returns -1 and fails the comparison.
            const QString coluna = par.section(':', 0, 0);
            QCOMPARE(largura(tabela, coluna), par.section(':', 1, 1).toInt());
        }
        QCOMPARE(base->contar("RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '" + tabela + "'"),
                 int(colunas.split(' ').size()));
    }

    // As 29 tabelas dos dados, a versão do esquema, as dez do índice de pesquisa, a
    // marca dos anexos pendentes e os dois resumos do painel.
    void tabelasDoEsquema()
    {
        // 43 = 29 data tables + 1 schema version + 10 search index tables + 1 pending attachments
        // table + 2 panel summaries. The second query checks the 14 non-data tables by name, so
        // renaming one fails even if the total still matches.
        QCOMPARE(base->contar("RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"), 43);
        QCOMPARE(base->contar("RDB$RELATIONS WHERE RDB$RELATION_NAME IN ('VERSAO_ESQUEMA', 'PESQUISA_PESSOAS', "
                              "'PALAVRAS_PESSOAS', 'VOCABULARIO', 'PESQUISA_PENDENTES', 'PESQUISA_NEGOCIOS', "
                              "'PALAVRAS_NEGOCIOS', 'PESQUISA_NEGOCIOS_PENDENTES', 'PESQUISA_TAREFAS', "
                              "'PALAVRAS_TAREFAS', 'PESQUISA_TAREFAS_PENDENTES', 'ARQUIVOS_PENDENTES', "
                              "'RESUMO_NEGOCIOS', 'RESUMO_TAREFAS')"),
                 14);
    }

    void textoUtf8()
    {
        // The text mixes Latin accents with an em dash and a check mark, which lie outside
        // Latin-1. It must come back unchanged through the connection and the column.
        base->executar("INSERT INTO GRUPOS(ID_GRUPO, NOME) VALUES('G1', 'Ação Ótima — São João ✓')");
        TConsulta& q = base->dataModule().FDQuery1;
        q.novoSql("SELECT NOME FROM GRUPOS WHERE ID_GRUPO = 'G1'");
        q.abrir();
        QCOMPARE(q.campoTexto("NOME"), QString("Ação Ótima — São João ✓"));
        q.fechar();
    }

    void vinculoGravadoDuasVezesFicaUmaLinha()
    {
        base->executar("INSERT INTO PESSOAS(ID_PESSOA, NOME) VALUES('P1', 'Ana')");
        // UPDATE OR INSERT without a MATCHING clause matches on the primary key. Running it twice
        // leaves one row only if the pair of ids forms that key.
        for (int i = 0; i < 2; ++i)
            base->executar("UPDATE OR INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) "
                           "VALUES('S1', 'P1')");
        QCOMPARE(base->contar("INTERESSES_SERVICOS_PESSOAS"), 1);
    }

    // Excluir o dono leva o que é dele; os negócios do contato ficam.
    void exclusoesEmCascata()
    {
        // Rows go in parents first (person, address, file, histories, business), so every
        // reference points at a row that already exists. A1 is linked to the person, the business
        // and both kinds of history.
        for (const char* sql : {
                 "INSERT INTO PESSOAS(ID_PESSOA, NOME) VALUES('P1', 'Ana')",
                 "INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA) VALUES('T1', 'P1')",
                 "INSERT INTO HP_MIDIAS_SOCIAIS(ID_HP_MIDIAS_SOCIAIS, ID_PESSOA) VALUES('M1', 'P1')",
                 "INSERT INTO ENDERECOS(ID_ENDERECO, CEP) VALUES('E1', '01001000')",
                 "INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA) VALUES('EP1', 'E1', 'P1')",
                 "INSERT INTO DOCUMENTOS(ID_DOCUMENTO, ID_PESSOA) VALUES('D1', 'P1')",
                 "INSERT INTO INTERESSES_SERVICOS_PESSOAS(ID_INTERESSE_SERVICO, ID_PESSOA) VALUES('S1', 'P1')",
                 "INSERT INTO HISTORICOS(ID_HISTORICO, ID_PESSOA) VALUES('H1', 'P1')",
                 "INSERT INTO ARQUIVOS(ID_ARQUIVO, NOME) VALUES('A1', '/tmp/a.pdf')",
                 "INSERT INTO ARQUIVOS_PESSOAS(ID_ARQUIVO, ID_PESSOA) VALUES('A1', 'P1')",
                 "INSERT INTO ARQUIVOS_HISTORICOS(ID_ARQUIVO, ID_HISTORICO) VALUES('A1', 'H1')",
                 "INSERT INTO NEGOCIOS(ID_NEGOCIO, ID_PESSOA, VALOR_NEGOCIO) VALUES('N1', 'P1', 1234.5678)",
                 "INSERT INTO TAREFAS(ID_TAREFA, ID_NEGOCIO) VALUES('K1', 'N1')",
                 "INSERT INTO HISTORICOS_NEGOCIOS(ID_HISTORICO, ID_NEGOCIO) VALUES('HN1', 'N1')",
                 "INSERT INTO INTERESSES_SERVICOS_NEGOCIOS(ID_INTERESSE_SERVICO, ID_NEGOCIO) VALUES('S1', 'N1')",
                 "INSERT INTO ARQUIVOS_NEGOCIOS(ID_ARQUIVO, ID_NEGOCIO) VALUES('A1', 'N1')",
                 "INSERT INTO ARQUIVOS_HISTORICOS_NEGOCIOS(ID_ARQUIVO, ID_HISTORICO) VALUES('A1', 'HN1')",
             })
            base->executar(sql);
        // Deleting the person must empty every table listed below. The shared address, the
        // business that named the person and the file row all stay.
        base->executar("DELETE FROM PESSOAS WHERE ID_PESSOA = 'P1'");
        for (const char* t : {"TELEFONES", "HP_MIDIAS_SOCIAIS", "ENDERECOS_PESSOAS", "DOCUMENTOS",
                              "INTERESSES_SERVICOS_PESSOAS", "HISTORICOS", "ARQUIVOS_PESSOAS", "ARQUIVOS_HISTORICOS"})
            QVERIFY2(base->contar(t) == 0, t);
        QCOMPARE(base->contar("ENDERECOS"), 1);
        QCOMPARE(base->contar("NEGOCIOS"), 1);
        QCOMPARE(base->contar("ARQUIVOS"), 1);

        // Deleting the business then clears its tasks, histories, interests and file links,
        // including A1's link to history HN1.
        base->executar("DELETE FROM NEGOCIOS WHERE ID_NEGOCIO = 'N1'");
        for (const char* t : {"TAREFAS", "HISTORICOS_NEGOCIOS", "INTERESSES_SERVICOS_NEGOCIOS", "ARQUIVOS_NEGOCIOS",
                              "ARQUIVOS_HISTORICOS_NEGOCIOS"})
            QVERIFY2(base->contar(t) == 0, t);
        // The file row is deleted last, leaving ARQUIVOS empty.
        base->executar("DELETE FROM ARQUIVOS WHERE ID_ARQUIVO = 'A1'");
        QCOMPARE(base->contar("ARQUIVOS"), 0);
    }

    // Tipos e endereço base em uso podem ser excluídos: quem os usava fica.
    void excluirTipoEmUsoNaoFalha()
    {
        // P1 uses group G1 and, through ENDERECOS_PESSOAS, address E1. Both are deleted while in
        // use, and the person and the address link must still exist afterwards.
        base->executar("INSERT INTO GRUPOS(ID_GRUPO, NOME) VALUES('G1', 'VIP')");
        base->executar("INSERT INTO ENDERECOS(ID_ENDERECO, CEP) VALUES('E1', '01001000')");
        base->executar("INSERT INTO PESSOAS(ID_PESSOA, NOME, ID_GRUPO) VALUES('P1', 'Ana', 'G1')");
        base->executar("INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA) VALUES('EP1', 'E1', 'P1')");
        base->executar("DELETE FROM GRUPOS WHERE ID_GRUPO = 'G1'");
        base->executar("DELETE FROM ENDERECOS WHERE ID_ENDERECO = 'E1'");
        QCOMPARE(base->contar("PESSOAS"), 1);
        QCOMPARE(base->contar("ENDERECOS_PESSOAS"), 1);
    }
};

// Generates the test main without a GUI application; the .moc include is needed for the Q_OBJECT
// class declared in this .cpp.
QTEST_GUILESS_MAIN(TstBaseEntregue)
#include "tst_base_entregue.moc"
