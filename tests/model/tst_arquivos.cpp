/*
 * Tests attached files and their links to contacts and businesses against a real database, using
 * content files written to a scratch disk. SQL_Insert reads the named disk file into the ARQUIVO
 * column. SQL_PegaDados loads only the descriptive fields, while SQL_PegaArquivo and exportar are
 * what bring the content out. The link objects TArquivoPessoa and TArquivoNegocio each carry a
 * TArquivo reached through Arquivo(). The owner lists read those links back ordered by the full
 * stored path.
 */
#include "db/EBancoDados.h"
#include "model/TArquivosLigados.h"
#include "model/TUsuario.h"
#include "util/EGravacaoArquivo.h"
#include "TTesteComAnexos.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Conteúdo com todos os valores de byte, zeros no meio e no fim.
QByteArray binario(int tamanho)
{
    // Builds deterministic binary data. The fixed seed makes every call of the same size return
    // the same bytes, so falhaDoBancoNaPrimeiraGravacaoNaoPerdeConteudo can compare against a
    // second call instead of keeping a copy.
    QByteArray dados(tamanho, '\0');
    QRandomGenerator gerador(20150305);
    // Every seventh index, starting at 0, is forced to zero, and the rest are random in 0..255.
    // For 256 bytes that puts zeros at 0, 7, ..., 252, which is 37 of them.
    for (int i = 0; i < tamanho; ++i)
        dados[i] = char(i % 7 == 0 ? 0 : gerador.bounded(256));
    return dados;
}

// Reads a whole file for comparison. When the file cannot be opened it returns a marker text
// instead of empty data, so a missing export can never pass as an empty one in
// arquivoQueSumiuGravaSemConteudo.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return "<não abriu>";
    return f.readAll();
}
}

// Arquivos anexados e suas ligações com contatos e negócios, na base de verdade.
class TstArquivos : public TTesteComAnexos {
    Q_OBJECT

    QString gravarArquivo(const QString& caminho, const QString& titulo)
    {
        // Records a file row for user U1 with a fixed date and returns the generated identifier.
        // The paths given by verificarListaDoDono do not exist on disk, so these rows carry
        // descriptive data only, as in arquivoQueSumiuGravaSemConteudo.
        TArquivo a(QString(), "U1");
        a.setNome(caminho);
        a.setTitulo(titulo);
        a.setData(QDate(2015, 3, 5));
        a.SQL_Insert();
        return a.Identificador();
    }

    // Os dois donos de arquivos (contato e negócio) seguem o mesmo caminho.
    template <class TLigacao, class TListaDono>
    void verificarListaDoDono(const QString& tabela, const QString& coluna, const QString& dono, const QString& outro)
    {
        // Creates four file rows, one of which is linked only to the second owner. Zeta is linked
        // twice, so this owner ends with three links.
        const QString zeta = gravarArquivo("/b/zeta.txt", "Zeta");
        const QString beta = gravarArquivo("/a/beta.txt", "  Beta  ");
        const QString alfa = gravarArquivo("C:\\docs\\proposta.pdf", "Proposta");
        const QString alheio = gravarArquivo("/a/alheio.txt", "Alheio");
        for (const QString& id : {zeta, beta, alfa, zeta}) {
            TLigacao ligacao(dono);
            ligacao.Arquivo()->setIdentificador(id);
            ligacao.SQL_Insert();
        }
        // A link for a different owner, used at the end to prove that deleting one owner leaves
        // other owners' links in place.
        TLigacao deOutro(outro);
        deOutro.Arquivo()->setIdentificador(alheio);
        deOutro.SQL_Insert();
        // O mesmo par gravado duas vezes é uma linha só.
        QCOMPARE(base->contar(QString("%1 WHERE %2 = '%3'").arg(tabela, coluna, dono)), 3);

        // Em ordem do caminho completo; o título vem como gravado (aparado na gravação).
        TListaDono lista(dono);
        // Rows sort by the full stored path: '/a/beta.txt' < '/b/zeta.txt' < 'C:\docs\...' because
        // '/' sorts before 'C'. Each text is the stored title, a space and the file name. Each
        // row's object must be the very pointer the list holds at that index.
        const TStringList& linhas = lista.strings();
        QCOMPARE(linhas.textos(), QStringList({"Beta beta.txt", "Zeta zeta.txt", "Proposta proposta.pdf"}));
        QCOMPARE(lista.count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(linhas.objeto(i), static_cast<TTipoBase*>(lista.get(i)));
        // Index 2 holds the Windows path, so it must be alfa. Its backslashes and date come back
        // unchanged, and listing does not load the content.
        const TArquivo* lido = lista.get(2)->Arquivo();
        QCOMPARE(lido->Identificador(), alfa);
        QCOMPARE(lido->Nome(), QString("C:\\docs\\proposta.pdf"));
        QCOMPARE(lido->Data(), QDate(2015, 3, 5));
        // O usuário carrega dentro do laço da lista sem atrapalhar a consulta aberta.
        QCOMPARE(lido->Usuario()->Nome(), QString("José Antônio"));
        QCOMPARE(lido->Usuario()->TipoPerfil()->Nome(), QString("Administrador"));
        QVERIFY(lido->Arquivo().isEmpty());

        // Só a ligação sai; o arquivo fica na sua tabela.
        lista.get(1)->SQL_Delete();
        QCOMPARE(base->contar(QString("%1 WHERE ID_ARQUIVO = '%2'").arg(tabela, zeta)), 0);
        QCOMPARE(base->contar(QString("ARQUIVOS WHERE ID_ARQUIVO = '%1'").arg(zeta)), 1);
        // strings() reflects the database after each change. This includes the deletes made below
        // through a separate TArquivo and through raw SQL, so it is not a snapshot taken when the
        // list was built.
        QCOMPARE(lista.strings().textos(), QStringList({"Beta beta.txt", "Proposta proposta.pdf"}));

        // Excluir o arquivo leva as ligações em cascata.
        TArquivo excluido;
        // A TArquivo with only the identifier set is enough to delete the row, and its link to
        // this owner goes with it.
        excluido.setIdentificador(beta);
        excluido.SQL_Delete();
        QCOMPARE(lista.strings().textos(), QStringList({"Proposta proposta.pdf"}));

        // Excluir o dono leva as ligações; o arquivo fica.
        base->executar(QString("DELETE FROM %1 WHERE %2 = '%3'")
                           .arg(coluna == "ID_PESSOA" ? "PESSOAS" : "NEGOCIOS", coluna, dono));
        // The owner table is picked from the link column: ID_PESSOA maps to PESSOAS, and anything
        // else maps to NEGOCIOS. Afterwards no link of this owner remains, the file row stays, and
        // the other owner keeps its single link.
        QCOMPARE(base->contar(QString("%1 WHERE %2 = '%3'").arg(tabela, coluna, dono)), 0);
        QCOMPARE(base->contar(QString("ARQUIVOS WHERE ID_ARQUIVO = '%1'").arg(alfa)), 1);
        QCOMPARE(lista.strings().count(), 0);
        QCOMPARE(base->contar(QString("%1 WHERE %2 = '%3'").arg(tabela, coluna, outro)), 1);
    }

private slots:
    // QtTest runs init and cleanup around every test and every data row. Counts such as ARQUIVOS
    // == 1 below rely on each starting in a freshly opened environment.
    void init() { abrirAmbiente(); }
    void cleanup() { fecharAmbiente(); }

    // O conteúdo sai da base exatamente como entrou do disco.
    void conteudoByteAByte_data()
    {
        // Sizes cover the empty file, a single zero byte, 256 mixed bytes, and several megabytes
        // plus an odd tail of 3. The odd tail means the length is not a whole multiple of any
        // power-of-two block.
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("vazio") << QByteArray();
        QTest::newRow("um byte zero") << QByteArray(1, '\0');
        QTest::newRow("todos os bytes") << binario(256);
        QTest::newRow("vários MB") << binario(5 * 1024 * 1024 + 3);
    }
    void conteudoByteAByte()
    {
        QFETCH(QByteArray, conteudo);
        TArquivo a(QString(), "U1");
        a.setNome(escrever("anexo.bin", conteudo));
        a.SQL_Insert();
        // The insert generates the identifier as 32 uppercase hexadecimal characters.
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(a.Identificador()).hasMatch());
        // A primeira gravação não deixa o conteúdo na memória.
        QVERIFY(a.Arquivo().isEmpty());
        // Deleting the source file forces the export below to come from the database rather than
        // from disk.
        QFile::remove(a.Nome());

        TArquivo lido;
        lido.setIdentificador(a.Identificador());
        lido.SQL_PegaDados();
        QVERIFY(lido.Arquivo().isEmpty());
        const QString destino = disco->filePath("exportado.bin");
        lido.exportar(destino);
        // Comparing sizes first makes a truncated or padded export show up as a length mismatch
        // before the full byte comparison.
        QCOMPARE(lerArquivo(destino).size(), conteudo.size());
        QVERIFY(lerArquivo(destino) == conteudo);
        // A exportação passa em pedaços da base para o arquivo: o conteúdo não fica na memória.
        QVERIFY(lido.Arquivo().isEmpty());
    }

    // Textos cortados na largura da coluna e depois aparados; acentos intactos.
    void dadosDescritivos_data()
    {
        // Each row gives the three input texts followed by what must come back after the round
        // trip through the database.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<QString>("nomeGravado");
        QTest::addColumn<QString>("tituloGravado");
        QTest::addColumn<QString>("observacaoGravada");
        QTest::newRow("acentos e espaços em volta")
            << "C:\\Documentos\\Orçamento março.xlsx" << "  Orçamento de instalação  " << " Cliente pediu revisão "
            << "C:\\Documentos\\Orçamento março.xlsx" << "Orçamento de instalação" << "Cliente pediu revisão";
        // The folder is 1 + 250 + 1 = 252 characters, plus 8 for "ação.pdf", giving 260. Keeping
        // 255 leaves "açã" at the end, because the cut counts characters.
        const QString pasta = "/" + QString(250, 'p') + "/";
        QTest::newRow("caminho de 300 fica com 255") << pasta + "ação.pdf" << "t" << ""
                                                     << (pasta + "ação.pdf").left(255) << "t" << "";
        // The title is 99 'é' plus " resto", 105 characters in all. Cut to the title width of 100,
        // it ends in a space, which trimming removes, leaving 99 'é'. The note works the same way
        // with 499 'ç' and a width of 500.
        QTest::newRow("corte que termina em espaço")
            << "a.txt" << QString(99, QChar(u'é')) + " resto" << QString(499, QChar(u'ç')) + " resto"
            << "a.txt" << QString(99, QChar(u'é')) << QString(499, QChar(u'ç'));
    }
    void dadosDescritivos()
    {
        QFETCH(QString, nome);
        QFETCH(QString, titulo);
        QFETCH(QString, observacao);
        QFETCH(QString, nomeGravado);
        QFETCH(QString, tituloGravado);
        QFETCH(QString, observacaoGravada);
        TArquivo a(QString(), "U1");
        a.setNome(nome);
        a.setTitulo(titulo);
        a.setObservacao(observacao);
        // A leap-day date checks that the date survives storage exactly.
        a.setData(QDate(2024, 2, 29));
        a.SQL_Insert();

        TArquivo lido;
        lido.setIdentificador(a.Identificador());
        lido.SQL_PegaDados();
        QCOMPARE(lido.Nome(), nomeGravado);
        QCOMPARE(lido.Titulo(), tituloGravado);
        QCOMPARE(lido.Observacao(), observacaoGravada);
        QCOMPARE(lido.Data(), QDate(2024, 2, 29));
        // The user given as U1 at construction comes back both by identifier and with its name.
        QCOMPARE(lido.Usuario()->Identificador(), QString("U1"));
        QCOMPARE(lido.Usuario()->Nome(), QString("José Antônio"));
    }

    void nomeDoArquivo_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("nome");
        // The name is whatever follows the last slash or backslash. A path with neither comes back
        // whole, and an empty path gives an empty name.
        QTest::newRow("Windows") << "C:\\docs\\proposta.pdf" << "proposta.pdf";
        QTest::newRow("Linux com acento e espaço") << "/home/ana/relatório final.odt" << "relatório final.odt";
        QTest::newRow("barras misturadas") << "C:\\docs/2015\\contrato.doc" << "contrato.doc";
        QTest::newRow("sem pasta") << "leia-me.txt" << "leia-me.txt";
        QTest::newRow("vazio") << "" << "";
    }
    void nomeDoArquivo()
    {
        QFETCH(QString, caminho);
        QFETCH(QString, nome);
        // No insert is made here, so only values held in memory are checked.
        TArquivoPessoa ligacao("P1");
        ligacao.Arquivo()->setNome(caminho);
        // The trailing space of "Título " plus the separating space gives the two spaces expected
        // in the display text.
        ligacao.Arquivo()->setTitulo("Título ");
        QCOMPARE(ligacao.Arquivo()->NomeArquivo(), nome);
        // Na memória o título vai como está, sem aparar.
        QCOMPARE(ligacao.textoExibicao(), "Título  " + nome);
    }

    // Gravar de novo um arquivo já gravado muda só os dados descritivos.
    void regravarNaoTrocaConteudo()
    {
        TArquivo a(QString(), "U1");
        // Rewriting the same disk file after the insert changes its content on disk. The update
        // must keep the stored content and the identifier, and rewrite only the title.
        a.setNome(escrever("contrato.txt", "versão 1"));
        a.setTitulo("Contrato");
        a.SQL_Insert();
        const QString id = a.Identificador();
        escrever("contrato.txt", "versão 2, bem mais longa");
        a.setTitulo("Contrato assinado");
        a.SQL_Update();
        QCOMPARE(a.Identificador(), id);
        QCOMPARE(base->contar("ARQUIVOS"), 1);

        TArquivo lido;
        lido.setIdentificador(id);
        lido.SQL_PegaDados();
        QCOMPARE(lido.Titulo(), QString("Contrato assinado"));
        // SQL_PegaDados leaves the content unloaded, so it is fetched explicitly before comparing.
        lido.SQL_PegaArquivo();
        QCOMPARE(lido.Arquivo(), QByteArray("versão 1"));
    }

    // Arquivo que sumiu antes da gravação: o registro fica, sem conteúdo, e exporta vazio.
    void arquivoQueSumiuGravaSemConteudo()
    {
        TArquivo a(QString(), "U1");
        // The file is never created, yet the insert still records a row whose content column is
        // NULL.
        a.setNome(disco->filePath("sumiu.pdf"));
        a.setTitulo("Sumiu");
        a.SQL_Insert();
        QVERIFY(!a.Identificador().isEmpty());
        QCOMPARE(base->contar("ARQUIVOS WHERE ARQUIVO IS NULL AND TITULO = 'Sumiu'"), 1);
        // The destination starts with text, so the test sees the export truncate it to nothing
        // rather than leave it as it was.
        const QString destino = escrever("destino.pdf", "o que havia antes");
        a.exportar(destino);
        QCOMPARE(lerArquivo(destino), QByteArray());
    }

    // Arquivo que existe mas não pode ser guardado: mensagem clara e nada gravado; o
    // registro continua novo e grava o conteúdo quando o problema é resolvido.
    void arquivoQueNaoPodeSerGuardado_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<qint64>("tamanho");  // < 0: uma pasta
        QTest::addColumn<QString>("mensagem");
        // Rows cover a folder in place of a file, one byte over kTamanhoMaximo, and three times
        // that limit. Sizes in the messages are in GB with one decimal and a comma.
        QTest::newRow("pasta") << "pasta" << qint64(-1)
                               << "Não foi possível ler o arquivo \"%1\" (é uma pasta, não um arquivo).\n"
                                  "O anexo não foi gravado.";
        QTest::newRow("logo acima do limite")
            << "enorme.iso" << TArquivo::kTamanhoMaximo + 1
            << "O arquivo \"%1\" tem 1,0 GB e passa do limite de 1,0 GB para um anexo.\nO anexo não foi gravado.";
        QTest::newRow("três GB") << "backup.iso" << 3 * TArquivo::kTamanhoMaximo
                                 << "O arquivo \"%1\" tem 3,0 GB e passa do limite de 1,0 GB para um anexo.\n"
                                    "O anexo não foi gravado.";
    }
    void arquivoQueNaoPodeSerGuardado()
    {
        QFETCH(QString, nome);
        QFETCH(qint64, tamanho);
        QFETCH(QString, mensagem);
        // A negative size creates a directory at the path. Otherwise a file is created and resized
        // to the row's length.
        const QString caminho = disco->filePath(nome);
        if (tamanho < 0) {
            QVERIFY(QDir().mkpath(caminho));
        } else {
            // Esparso: o tamanho conta sem ocupar o disco.
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(tamanho));
        }
        TArquivo a(QString(), "U1");
        a.setNome(caminho);
        a.setTitulo("Grande");
        // The insert must throw EArquivoAnexo with the row's message filled in with the full path.
        // Reaching QFAIL means the file was accepted.
        try {
            a.SQL_Insert();
            QFAIL("gravou um arquivo que não pode ser guardado");
        } catch (const EArquivoAnexo& erro) {
            QCOMPARE(erro.mensagem(), mensagem.arg(caminho));
        }
        // A refused insert leaves the object without an identifier and writes no row.
        QVERIFY(a.Identificador().isEmpty());
        QCOMPARE(base->contar("ARQUIVOS"), 0);

        // The obstacle is removed and a small file is written under the same name. Then the same
        // object is inserted again, and this insert stores the new content.
        QVERIFY(tamanho < 0 ? QDir(caminho).removeRecursively() : QFile::remove(caminho));
        escrever(nome, "agora cabe");
        a.SQL_Insert();
        a.SQL_PegaArquivo();
        QCOMPARE(a.Arquivo(), QByteArray("agora cabe"));
    }

    // Se o comando falhar na primeira gravação, o registro continua novo: a próxima
    // gravação leva o conteúdo, em vez de gravar só os dados descritivos.
    void falhaDoBancoNaPrimeiraGravacaoNaoPerdeConteudo()
    {
        // The trigger rejects any insert or update whose title is 'recusar' by raising the custom
        // exception. The test receives it as EBancoDados.
        base->executar("CREATE EXCEPTION E_RECUSADO 'recusado'");
        base->executar("CREATE TRIGGER T_RECUSA FOR ARQUIVOS BEFORE INSERT OR UPDATE AS "
                       "BEGIN IF (NEW.TITULO = 'recusar') THEN EXCEPTION E_RECUSADO; END");
        TArquivo a(QString(), "U1");
        a.setNome(escrever("dados.bin", binario(1000)));
        a.setTitulo("recusar");
        QVERIFY_THROWS_EXCEPTION(EBancoDados, a.SQL_Insert());
        QVERIFY(a.Identificador().isEmpty());

        // After the failed insert the object still has no identifier, so this second SQL_Insert
        // carries the 1000 bytes. They are compared against a new call to binario, which returns
        // the same bytes.
        a.setTitulo("aceito");
        a.SQL_Insert();
        a.SQL_PegaArquivo();
        QVERIFY(a.Arquivo() == binario(1000));
    }

    void exportarSubstituiOuAvisa()
    {
        TArquivo a(QString(), "U1");
        // Five bytes are exported over a longer file, so any leftover tail would show in the
        // comparison.
        a.setNome(escrever("curto.txt", "curto"));
        a.SQL_Insert();
        // Um arquivo maior no destino não deixa sobra no fim.
        const QString destino = escrever("destino.txt", "conteúdo bem mais comprido que o exportado");
        a.exportar(destino);
        QCOMPARE(lerArquivo(destino), QByteArray("curto"));

        // Exporting into a directory that does not exist must throw EGravacaoArquivo.
        QVERIFY_THROWS_EXCEPTION(EGravacaoArquivo, a.exportar(disco->filePath("nao/existe/x.txt")));
    }

    // Conteúdo só viaja do disco para a base e da base para a exportação.
    void assignCopiaTudoMenosConteudo()
    {
        TArquivo a(QString(), "U1");
        a.setNome(escrever("a.txt", "conteúdo"));
        a.setTitulo("Título");
        a.setObservacao("Obs");
        a.setData(QDate(2020, 1, 2));
        a.SQL_Insert();
        // Content is loaded into a first, so the test can show that Assign leaves it out of the
        // copy.
        a.SQL_PegaArquivo();
        QVERIFY(!a.Arquivo().isEmpty());

        TArquivo copia;
        copia.Assign(a);
        QCOMPARE(copia.Identificador(), a.Identificador());
        QCOMPARE(copia.Nome(), a.Nome());
        QCOMPARE(copia.Titulo(), QString("Título"));
        QCOMPARE(copia.Observacao(), QString("Obs"));
        QCOMPARE(copia.Data(), QDate(2020, 1, 2));
        QCOMPARE(copia.Usuario()->Nome(), QString("José Antônio"));
        QVERIFY(copia.Arquivo().isEmpty());

        // For links, Assign copies the owner id and the file's descriptive data into the copy's
        // own TArquivo object, a different pointer from the source's.
        TArquivoNegocio ligacao("N1");
        ligacao.Arquivo()->Assign(a);
        TArquivoNegocio ligacaoCopia;
        ligacaoCopia.Assign(ligacao);
        QCOMPARE(ligacaoCopia.IdNegocio(), QString("N1"));
        QCOMPARE(ligacaoCopia.Arquivo()->Titulo(), QString("Título"));
        QVERIFY(ligacaoCopia.Arquivo() != ligacao.Arquivo());
        // Assigning between different link types, or from a link into a plain TArquivo, throws
        // EConversao.
        QVERIFY_THROWS_EXCEPTION(EConversao, TArquivoPessoa().Assign(ligacao));
        QVERIFY_THROWS_EXCEPTION(EConversao, copia.Assign(ligacao));
    }

    void listaDoDono_data()
    {
        // Each row selects one instantiation of verificarListaDoDono, with its link table, owner
        // column and two owner ids.
        QTest::addColumn<QString>("variante");
        QTest::newRow("contato") << "contato";
        QTest::newRow("negócio") << "negócio";
    }
    void listaDoDono()
    {
        QFETCH(QString, variante);
        if (variante == "contato")
            verificarListaDoDono<TArquivoPessoa, TListaArquivosPessoa>("ARQUIVOS_PESSOAS", "ID_PESSOA", "P1", "P2");
        else
            verificarListaDoDono<TArquivoNegocio, TListaArquivosNegocio>("ARQUIVOS_NEGOCIOS", "ID_NEGOCIO", "N1", "N2");
    }

    // Um dono ainda não gravado não tem arquivos listados, mesmo com ligações.
    void listaVaziaEMemoria()
    {
        // strings() finds no rows for P1 here. addItem then adds an item that stringsLista()
        // shows, while the ARQUIVOS table stays empty.
        TListaArquivosPessoa lista("P1");
        QCOMPARE(lista.strings().count(), 0);
        QCOMPARE(lista.count(), 0);
        // addItem returns the new item; setting its owner and file data saves nothing.
        TArquivoPessoa* novo = lista.addItem();
        novo->setIdPessoa("P1");
        novo->Arquivo()->setNome("/tmp/novo anexo.txt");
        novo->Arquivo()->setTitulo("Novo");
        QCOMPARE(lista.stringsLista().textos(), QStringList{"Novo novo anexo.txt"});
        QCOMPARE(base->contar("ARQUIVOS"), 0);
    }
};

// Generates the test main without a GUI application. The .moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstArquivos)
#include "tst_arquivos.moc"
