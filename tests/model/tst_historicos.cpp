/*
 * Tests history entries of contacts and of deals, with their attached files, against the real
 * database provided by TTesteComAnexos. The Contato and Negocio traits bundle each variant's
 * types, table names and accessors. POR_VARIANTE then runs each template test once per data row,
 * for both variants. The fixture opens the environment before each test and closes it after, and
 * escrever and disco from the base class write files on disk that become attachments. The tests
 * cover insert and reload, display lines, ordering, file links, deletions with cascades, deep
 * copies by Assign, and recovery after an unreadable attachment.
 */
#include "model/THistoricoNegocio.h"
#include "model/THistoricoPessoa.h"
#include "model/TUsuario.h"
#include "util/TFormatos.h"
#include "TTesteComAnexos.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// History type ids that tipo() loads from the base; the tests expect them to display as "Ligação"
// and "Visita".
const QString kLigacao = "E8F71895520A59D982B2768E11AAB50F";
const QString kVisita = "88E1CB3016CA5F599709B77A0E6617A7";

// Wraps a body in a minimal RTF header and a closing \par. Stored text is RTF, and the display
// lines must strip it to plain text.
QByteArray rtf(const QByteArray& corpo)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Segoe UI;}}\\viewkind4\\uc1\\pard\\f0\\fs20 " + corpo
        + "\\par\n}";
}

// O contato e o negócio diferem só nos nomes: os testes rodam os dois pelo mesmo caminho.
struct Contato {
    using Historico = THistoricoPessoa;
    using Lista = TListaHistoricosPessoa;
    static constexpr const char* tabela = "HISTORICOS";
    static constexpr const char* ligacoes = "ARQUIVOS_HISTORICOS";
    static constexpr const char* exclusaoDono = "DELETE FROM PESSOAS WHERE ID_PESSOA = '%1'";
    static constexpr const char* dono = "P1";
    static constexpr const char* outroDono = "P2";
    static void setDono(Historico& h, const QString& id) { h.setIdPessoa(id); }
    static QString donoDe(const Historico& h) { return h.IdPessoa(); }
    static auto& arquivos(Historico& h) { return h.ListaArquivos(); }
};
struct Negocio {
    using Historico = THistoricoNegocio;
    using Lista = TListaHistoricosNegocio;
    static constexpr const char* tabela = "HISTORICOS_NEGOCIOS";
    static constexpr const char* ligacoes = "ARQUIVOS_HISTORICOS_NEGOCIOS";
    static constexpr const char* exclusaoDono = "DELETE FROM NEGOCIOS WHERE ID_NEGOCIO = '%1'";
    static constexpr const char* dono = "N1";
    static constexpr const char* outroDono = "N2";
    static void setDono(Historico& h, const QString& id) { h.setIdNegocio(id); }
    static QString donoDe(const Historico& h) { return h.IdNegocio(); }
    static auto& arquivos(Historico& h) { return h.ListaArquivosHistoricoNegocio(); }
};
}

// Reads the variante column. Any value other than "contato" runs the Negocio variant, and that is
// how the "negócio" row selects it.
#define POR_VARIANTE(funcao)                \
    QFETCH(QString, variante);              \
    if (variante == "contato")              \
        funcao<Contato>();                  \
    else                                    \
        funcao<Negocio>();

// Históricos de contatos e de negócios, com seus arquivos, na base de verdade.
class TstHistoricos : public TTesteComAnexos {
    Q_OBJECT

    static TTipoHistorico tipo(const QString& id)
    {
        // Loads a history type by id from the base and returns it by value, so callers own their
        // copy.
        TTipoHistorico t;
        t.setIdentificador(id);
        t.SQL_PegaDados();
        return t;
    }
    template <class V>
    QString gravarEntrada(const QString& dono, const QDate& data, const QByteArray& texto, const QString& idTipo = kLigacao)
    {
        const TTipoHistorico t = tipo(idTipo);
        // The constructor's first argument and the owner set through V::setDono are separate
        // values (assignCopiaTudo tells them apart), so both are set.
        typename V::Historico h(dono, &t);
        V::setDono(h, dono);
        h.setData(data);
        h.setTexto(texto);
        h.SQL_Insert();
        return h.Identificador();
    }
    template <class V>
    auto* anexar(typename V::Historico& h, const QString& caminho, const QString& titulo)
    {
        auto* item = V::arquivos(h).addItem();
        // The attachment starts with an empty id and user "U1". An empty id marks it as not yet
        // saved, which anexoIlegivelNaoPerdeNada checks after a failed save.
        item->Arquivo()->Assign(TArquivo(QString(), "U1"));
        item->Arquivo()->setNome(caminho);
        item->Arquivo()->setTitulo(titulo);
        return item;
    }
    int contarLigacoes(const char* tabela, const QString& idHistorico)
    {
        return base->contar(QString("%1 WHERE ID_HISTORICO = '%2'").arg(tabela, idHistorico));
    }

    template <class V>
    void idaEVolta()
    {
        const QByteArray texto = rtf("Cliente retornou: or\\'e7amento aprovado, \\u243?tima not\\'edcia");
        const QString id = gravarEntrada<V>(V::dono, QDate(2015, 3, 5), texto);
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(id).hasMatch());
        // An entry under the other owner shows that the list loads only its own owner's rows.
        gravarEntrada<V>(V::outroDono, QDate(2015, 3, 6), rtf("de outro dono"));

        typename V::Lista lista(V::dono);
        const TStringList& linhas = lista.strings();
        // The line format is "dd/mmm/yy (type)=plain text". The month abbreviations depend on
        // TFormatos::aplicar in initTestCase.
        QCOMPARE(linhas.textos(), QStringList{"05/mar/15 (Ligação)=Cliente retornou: orçamento aprovado, ótima notícia"});
        auto* lido = lista.getEndereco(0);
        // The string list's attached object must be the very item getEndereco returns.
        QCOMPARE(linhas.objeto(0), static_cast<TTipoBase*>(lido));
        QCOMPARE(lido->Identificador(), id);
        QCOMPARE(V::donoDe(*lido), QString(V::dono));
        QCOMPARE(lido->Data(), QDate(2015, 3, 5));
        QVERIFY(lido->Texto() == texto);
        QCOMPARE(lido->TipoHistorico()->Identificador(), kLigacao);
        QCOMPARE(lido->TipoHistorico()->textoCor(), QString("clBlue"));
        QCOMPARE(V::arquivos(*lido).count(), 0);

        // Regravar a mesma entrada substitui a linha.
        typename V::Historico h;
        h.setIdentificador(id);
        h.SQL_PegaDados();
        QCOMPARE(V::donoDe(h), QString(V::dono));
        QVERIFY(h.Texto() == texto);
        h.TipoHistorico()->Assign(tipo(kVisita));
        h.setTexto(rtf("Visita t\\'e9cnica"));
        // The update must replace the row rather than add one. The same list, asked for strings()
        // again, shows the new type and text, so strings() rereads the base on each call.
        h.SQL_Update();
        QCOMPARE(base->contar(QString("%1 WHERE ID_HISTORICO = '%2'").arg(V::tabela, id)), 1);
        QCOMPARE(lista.strings().textos(), QStringList{"05/mar/15 (Visita)=Visita técnica"});
    }

    template <class V>
    void ordemPorData()
    {
        gravarEntrada<V>(V::dono, QDate(2020, 5, 1), rtf("segunda"));
        gravarEntrada<V>(V::dono, QDate(2019, 1, 1), rtf("primeira"), kVisita);
        gravarEntrada<V>(V::dono, QDate(2021, 12, 31), rtf("terceira"));
        typename V::Lista lista(V::dono);
        QCOMPARE(lista.strings().textos(), QStringList({"01/jan/19 (Visita)=primeira", "01/mai/20 (Ligação)=segunda",
                                                        "31/dez/21 (Ligação)=terceira"}));
        // Da memória, a mesma coisa sem ir à base.
        base->executar(QString("DELETE FROM %1").arg(V::tabela));
        QCOMPARE(lista.stringsLista().count(), 3);
        QCOMPARE(lista.strings().count(), 0);
    }

    template <class V>
    void arquivosDaEntrada()
    {
        typename V::Historico h(V::dono);
        V::setDono(h, V::dono);
        h.setData(QDate(2022, 7, 1));
        // The explicit length 3 keeps the embedded NUL byte. zeta is attached before alfa so that
        // reloading can show the order by path.
        anexar<V>(h, escrever("zeta.bin", QByteArray("z\0z", 3)), "Zeta");
        anexar<V>(h, escrever("alfa.txt", "alfa"), "Alfa");
        h.SQL_Insert();
        const QString id = h.Identificador();
        // After the insert, the file list and each of its items carry the new entry id.
        QCOMPARE(V::arquivos(h).idHistorico, id);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(V::arquivos(h).get(i)->IdHistorico(), id);
        QCOMPARE(base->contar("ARQUIVOS WHERE ARQUIVO IS NOT NULL"), 2);
        QCOMPARE(contarLigacoes(V::ligacoes, id), 2);
        // Regravar não duplica arquivos nem ligações.
        h.SQL_Insert();
        QCOMPARE(base->contar("ARQUIVOS"), 2);
        QCOMPARE(contarLigacoes(V::ligacoes, id), 2);

        // Carregar a entrada traz os arquivos em ordem de caminho, sem o conteúdo.
        typename V::Historico lido;
        lido.setIdentificador(id);
        lido.SQL_PegaDados();
        auto& arquivos = V::arquivos(lido);
        QCOMPARE(arquivos.idHistorico, id);
        QCOMPARE(arquivos.count(), 2);
        QCOMPARE(arquivos.get(0)->Arquivo()->Titulo(), QString("Alfa"));
        QCOMPARE(arquivos.get(1)->Arquivo()->Titulo(), QString("Zeta"));
        QCOMPARE(arquivos.get(1)->IdHistorico(), id);
        QCOMPARE(arquivos.get(1)->Arquivo()->Usuario()->Nome(), QString("José Antônio"));
        // Loading the entry leaves the file content empty; SQL_PegaArquivo fetches it on demand.
        QVERIFY(arquivos.get(1)->Arquivo()->Arquivo().isEmpty());
        arquivos.get(1)->Arquivo()->SQL_PegaArquivo();
        QCOMPARE(arquivos.get(1)->Arquivo()->Arquivo(), QByteArray("z\0z", 3));

        // Juntar os gravados não duplica nem desfaz o que só está na memória.
        typename V::Historico emEdicao;
        emEdicao.setIdentificador(id);
        // emEdicao holds an edited copy of the saved Alfa plus an unsaved file. Merging must keep
        // the edited title, keep the unsaved file and add only the saved Zeta.
        V::arquivos(emEdicao).idHistorico = id;
        auto* alterado = V::arquivos(emEdicao).addItem();
        alterado->Arquivo()->Assign(*arquivos.get(0)->Arquivo());
        alterado->Arquivo()->setTitulo("Alfa revisado");
        anexar<V>(emEdicao, "/ainda/nao/gravado.txt", "Novo");
        const TStringList& textos = V::arquivos(emEdicao).stringsLista();
        // No lines are expected here, before strings() merges in the saved items.
        QCOMPARE(textos.count(), 0);
        V::arquivos(emEdicao).strings();
        QStringList titulos;
        for (int i = 0; i < V::arquivos(emEdicao).count(); ++i)
            titulos << V::arquivos(emEdicao).get(i)->Arquivo()->Titulo();
        QCOMPARE(titulos, QStringList({"Alfa revisado", "Novo", "Zeta"}));
    }

    template <class V>
    void exclusoes()
    {
        // h and outra each get one file, while deOutroDono has none and belongs to the other
        // owner.
        typename V::Historico h(V::dono);
        V::setDono(h, V::dono);
        anexar<V>(h, escrever("a.txt", "a"), "A");
        h.SQL_Insert();
        typename V::Historico outra(V::dono);
        V::setDono(outra, V::dono);
        anexar<V>(outra, escrever("b.txt", "b"), "B");
        outra.SQL_Insert();
        typename V::Historico deOutroDono(V::outroDono);
        V::setDono(deOutroDono, V::outroDono);
        deOutroDono.SQL_Insert();

        // A entrada sai com as suas ligações; o arquivo fica.
        h.SQL_Delete();
        QCOMPARE(base->contar(QString("%1 WHERE ID_HISTORICO = '%2'").arg(V::tabela, h.Identificador())), 0);
        QCOMPARE(contarLigacoes(V::ligacoes, h.Identificador()), 0);
        QCOMPARE(base->contar("ARQUIVOS"), 2);

        // O dono sai com as entradas e as ligações delas; arquivos e outros donos ficam.
        base->executar(QString(V::exclusaoDono).arg(V::dono));
        QCOMPARE(base->contar(V::tabela), 1);
        QCOMPARE(contarLigacoes(V::ligacoes, outra.Identificador()), 0);
        QCOMPARE(base->contar("ARQUIVOS"), 2);
        QCOMPARE(typename V::Lista(V::dono).strings().count(), 0);
    }

    template <class V>
    void assignCopiaTudo()
    {
        const TTipoHistorico visita = tipo(kVisita);
        // "DONO-HERDADO" differs from the owner id so that the test can show Assign copies both
        // values.
        typename V::Historico origem("DONO-HERDADO", &visita);
        V::setDono(origem, V::dono);
        origem.setData(QDate(2023, 4, 9));
        origem.setTexto(rtf("texto"));
        anexar<V>(origem, "/x/um.txt", "Um");
        anexar<V>(origem, "/x/dois.txt", "Dois");
        origem.SQL_Insert();

        typename V::Historico copia;
        // copia starts with a "Velho" file. After Assign only origem's two files are left, so
        // Assign replaces the list instead of appending to it.
        anexar<V>(copia, "/x/velho.txt", "Velho");
        copia.Assign(origem);
        QCOMPARE(copia.Identificador(), origem.Identificador());
        QCOMPARE(copia.IdentificadorDono(), QString("DONO-HERDADO"));
        QCOMPARE(V::donoDe(copia), QString(V::dono));
        QCOMPARE(copia.Data(), QDate(2023, 4, 9));
        QVERIFY(copia.Texto() == rtf("texto"));
        QCOMPARE(copia.TipoHistorico()->Nome(), QString("Visita"));
        // The type and the file items are separate objects, and renaming origem's type afterwards
        // leaves copia's name as it was.
        QVERIFY(copia.TipoHistorico() != origem.TipoHistorico());
        auto& arquivos = V::arquivos(copia);
        QCOMPARE(arquivos.idHistorico, origem.Identificador());
        QCOMPARE(arquivos.count(), 2);
        QCOMPARE(arquivos.get(0)->Arquivo()->Titulo(), QString("Um"));
        QCOMPARE(arquivos.get(1)->Arquivo()->Titulo(), QString("Dois"));
        QVERIFY(arquivos.get(0) != V::arquivos(origem).get(0));
        origem.TipoHistorico()->setNome("mudou depois");
        QCOMPARE(copia.TipoHistorico()->Nome(), QString("Visita"));
    }

    // Um anexo ilegível interrompe a gravação com a mensagem; gravar de novo depois de
    // resolvido completa tudo sem duplicar o que já tinha ido.
    template <class V>
    void anexoIlegivelNaoPerdeNada()
    {
        typename V::Historico h(V::dono);
        V::setDono(h, V::dono);
        h.setTexto(rtf("com anexos"));
        anexar<V>(h, escrever("primeiro.txt", "1"), "Primeiro");
        // A directory named segundo.txt makes the second attachment unreadable. The save throws
        // EArquivoAnexo, the failed item keeps an empty id, and the entry row already exists.
        const QString pasta = disco->filePath("segundo.txt");
        QVERIFY(QDir().mkpath(pasta));
        auto* ilegivel = anexar<V>(h, pasta, "Segundo");
        anexar<V>(h, escrever("terceiro.txt", "3"), "Terceiro");
        QVERIFY_THROWS_EXCEPTION(EArquivoAnexo, h.SQL_Insert());
        QVERIFY(ilegivel->Arquivo()->Identificador().isEmpty());
        QCOMPARE(base->contar(V::tabela), 1);

        QVERIFY(QDir(pasta).removeRecursively());
        escrever("segundo.txt", "2");
        // With a real file in place, saving again completes all three files and links without
        // adding a second entry row.
        h.SQL_Insert();
        QCOMPARE(base->contar(V::tabela), 1);
        QCOMPARE(base->contar("ARQUIVOS WHERE ARQUIVO IS NOT NULL"), 3);
        QCOMPARE(contarLigacoes(V::ligacoes, h.Identificador()), 3);
        ilegivel->Arquivo()->SQL_PegaArquivo();
        QCOMPARE(ilegivel->Arquivo()->Arquivo(), QByteArray("2"));
    }

private slots:
    // Applies the date formats once per run; the expected month names in the display lines rely on
    // it.
    void initTestCase() { TFormatos::aplicar(); }
    void init() { abrirAmbiente(); }
    void cleanup() { fecharAmbiente(); }

    void variantes_data()
    {
        QTest::addColumn<QString>("variante");
        QTest::newRow("contato") << "contato";
        QTest::newRow("negócio") << "negócio";
    }
    void idaEVolta_data() { variantes_data(); }
    void idaEVolta() { POR_VARIANTE(idaEVolta) }
    void ordemPorData_data() { variantes_data(); }
    void ordemPorData() { POR_VARIANTE(ordemPorData) }
    void arquivosDaEntrada_data() { variantes_data(); }
    void arquivosDaEntrada() { POR_VARIANTE(arquivosDaEntrada) }
    void exclusoes_data() { variantes_data(); }
    void exclusoes() { POR_VARIANTE(exclusoes) }
    void assignCopiaTudo_data() { variantes_data(); }
    void assignCopiaTudo() { POR_VARIANTE(assignCopiaTudo) }
    void anexoIlegivelNaoPerdeNada_data() { variantes_data(); }
    void anexoIlegivelNaoPerdeNada() { POR_VARIANTE(anexoIlegivelNaoPerdeNada) }

    // Chave "data (tipo)" e valor o texto plano do RTF, igual da base e da memória.
    void linhaDeExibicao_data()
    {
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("nomeTipo");
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("linha");
        // The type name with surrounding spaces is trimmed, 29 February must format, and empty
        // text leaves nothing after "=".
        QTest::newRow("exemplo") << QDate(2015, 3, 5) << "Ligação" << rtf("Cliente retornou")
                                 << "05/mar/15 (Ligação)=Cliente retornou";
        QTest::newRow("tipo com espaços, fevereiro") << QDate(2008, 2, 29) << "  Reunião  "
                                                     << rtf("Pauta: pre\\'e7o") << "29/fev/08 (Reunião)=Pauta: preço";
        QTest::newRow("texto vazio") << QDate(2000, 9, 10) << "Visita" << QByteArray() << "10/set/00 (Visita)=";
    }
    void linhaDeExibicao()
    {
        QFETCH(QDate, data);
        QFETCH(QString, nomeTipo);
        QFETCH(QByteArray, texto);
        QFETCH(QString, linha);
        // A type with an empty id is inserted first. The line is then built from memory with
        // stringsLista and, after the insert, from the base with strings, and both must match.
        TTipoHistorico t("", nomeTipo);
        t.SQL_Insert();
        TListaHistoricosPessoa memoria("P1");
        THistoricoPessoa* h = memoria.addItem();
        h->Assign(THistoricoPessoa("P1", &t));
        h->setIdPessoa("P1");
        h->setData(data);
        h->setTexto(texto);
        QCOMPARE(memoria.stringsLista().textos(), QStringList{linha});
        h->SQL_Insert();
        QCOMPARE(TListaHistoricosPessoa("P1").strings().textos(), QStringList{linha});
    }

    // Texto gravado vazio não apaga o que o objeto já tinha; entrada que não existe
    // não muda nada.
    void cargaQueNaoAchaTextoOuLinha()
    {
        // The entry is saved with empty text. Loading it over an object that already has text
        // keeps that text, while IdPessoa is still filled from the row.
        const QString id = gravarEntrada<Contato>("P1", QDate(2015, 3, 5), QByteArray());
        THistoricoPessoa h;
        h.setIdentificador(id);
        h.setTexto(rtf("já estava"));
        h.SQL_PegaDados();
        QVERIFY(h.Texto() == rtf("já estava"));
        QCOMPARE(h.IdPessoa(), QString("P1"));
        QVERIFY(TListaHistoricosPessoa("P1").strings().count() == 1);

        // For an id that is not in the base, SQL_PegaDados leaves the date and the empty file list
        // untouched.
        THistoricoNegocio inexistente;
        inexistente.setIdentificador("NAOEXISTE");
        inexistente.setData(QDate(1999, 1, 1));
        inexistente.SQL_PegaDados();
        QCOMPARE(inexistente.Data(), QDate(1999, 1, 1));
        QCOMPARE(inexistente.ListaArquivosHistoricoNegocio().count(), 0);
    }

    void assignDeOutraClasse()
    {
        THistoricoPessoa pessoa;
        // Assign from another history class or from a file item throws EConversao.
        QVERIFY_THROWS_EXCEPTION(EConversao, pessoa.Assign(THistoricoNegocio()));
        QVERIFY_THROWS_EXCEPTION(EConversao, pessoa.Assign(TArquivoHistorico()));
    }
};

QTEST_GUILESS_MAIN(TstHistoricos)
#include "tst_historicos.moc"
