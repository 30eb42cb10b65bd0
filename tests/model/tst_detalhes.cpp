/*
 * Qt Test cases that save phones, social media entries, person addresses, documents and service
 * interests to a real test database, then read them back through the per-person list classes. Each
 * test gets a new TBaseTeste from init, seeded with persons P1 and P2, and cleanup destroys it, so
 * no rows carry over between tests. Lookup rows such as operators and phone types are inserted
 * with the tipo helper before the detail that points to them is saved. Data-driven tests compare
 * the line built from the database (strings) with the one built from objects in memory
 * (stringsLista). The last test checks that Assign copies by value and throws EConversao between
 * different classes.
 */
#include "model/TDocumentoPessoa.h"
#include "model/TEnderecoPessoa.h"
#include "model/THPMidiasSociais.h"
#include "model/TTelefone.h"
#include "model/TTipoServicoProdutoPessoa.h"
#include "TBaseTeste.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

// Detalhes de contato gravados e relidos na base de verdade.
class TstDetalhes : public QObject {
    Q_OBJECT
    std::unique_ptr<TBaseTeste> base;

    // Linha de cadastro base com o nome dado; nome vazio não cria nada (o detalhe
    // aponta para uma chave que não existe).
    QString tipo(const QString& tabela, const QString& chave, const QString& id, const QString& nome)
    {
        // The id is returned even when nothing is inserted, so the caller always has a key to set.
        // The data rows with an empty operator or phone type rely on this.
        if (!nome.isEmpty())
            base->executar(QString("INSERT INTO %1(%2, NOME) VALUES('%3', '%4')").arg(tabela, chave, id, nome));
        return id;
    }
    template <class T>
    static std::unique_ptr<T> comId(const QString& id)
    {
        // The object carries only its key, which is enough for a detail to store a foreign key to
        // a row inserted earlier by tipo.
        auto t = std::make_unique<T>();
        t->setIdentificador(id);
        return t;
    }
    // Endereço da base gravado de verdade.
    static std::unique_ptr<TEndereco> enderecoBase(const QString& cep, const QString& rua)
    {
        // The empty first argument leaves the identifier blank until SQL_Insert. Callers then use
        // the returned object's Identificador as the stored key.
        auto e = std::make_unique<TEndereco>("", rua);
        e->setCEP(cep);
        e->setBairro("Bela Vista");
        e->setCidade("São Paulo");
        e->setEstado("SP");
        e->SQL_Insert();
        return e;
    }

private slots:
    void init()
    {
        // A new base for each test, then two persons. P1 owns the details under test, and P2 owns
        // rows that must stay out of P1's counts and lists.
        base = std::make_unique<TBaseTeste>();
        base->executar("INSERT INTO PESSOAS(ID_PESSOA, NOME) VALUES('P1', 'Ana')");
        base->executar("INSERT INTO PESSOAS(ID_PESSOA, NOME) VALUES('P2', 'Bruno')");
    }
    // Resetting the pointer destroys the base, so the next init starts from a new one.
    void cleanup() { base.reset(); }

    void telefonesGravadosERelidos()
    {
        tipo("OPERADORAS", "ID_OPERADORA", "OP1", "Vivo");
        tipo("OPERADORAS", "ID_OPERADORA", "OP2", "Claro");
        tipo("TIPOS_TELEFONE", "ID_TIPO_TELEFONE", "TT1", "CELULAR");
        tipo("TIPOS_TELEFONE", "ID_TIPO_TELEFONE", "TT2", "FIXO");

        // The fixed phone uses type TT2 (FIXO) and operator OP1 (Vivo), both inserted just above.
        TTelefone fixo("P1", comId<TTipoOperadora>("OP1"), comId<TTipoTelefone>("TT2"));
        fixo.setNumero("(11) 3456-7890");
        fixo.setDD("11");
        fixo.setWhatsApp("N");
        fixo.SQL_Insert();
        // After the insert, the identifier must be 32 uppercase hexadecimal characters.
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(fixo.Identificador()).hasMatch());
        // The mask is stripped on save. "(11) 3456-7890" is stored as the ten digits 1134567890,
        // with DD kept separately as 11.
        QCOMPARE(base->contar("TELEFONES WHERE NUMERO = '1134567890' AND ID_PESSOA = 'P1' AND DD = '11'"), 1);

        TTelefone celular("P1", comId<TTipoOperadora>("OP2"), comId<TTipoTelefone>("TT1"));
        celular.setNumero("11 98765-4321");
        celular.setWhatsApp("S");
        celular.SQL_Insert();
        // This phone belongs to P2 and uses the same operator and type, so P1's count and list
        // must leave it out.
        TTelefone outroContato("P2", comId<TTipoOperadora>("OP2"), comId<TTipoTelefone>("TT1"));
        outroContato.setNumero("21 2222-3333");
        outroContato.SQL_Insert();

        // Gravar de novo o mesmo registro substitui a linha.
        celular.setWhatsApp("N");
        celular.SQL_Update();
        celular.setWhatsApp("S");
        celular.SQL_Insert();
        // P1 still has exactly two rows after an update and a second insert of the same mobile. So
        // neither call adds a row for an identifier already saved, and the last value written
        // (WhatsApp S) is what is read back below.
        QCOMPARE(base->contar("TELEFONES WHERE ID_PESSOA = 'P1'"), 2);

        TListaTelefonePessoa lista("P1");
        // Rows come back in no fixed order, so the lines are sorted before comparing.
        QStringList linhas = lista.strings().textos();
        linhas.sort();
        // Each line is the masked number, "=", then "(WhatsApp) " when the flag is S, then the
        // operator and type names taken from their rows.
        QCOMPARE(linhas, QStringList({"(11)3456-7890=Vivo FIXO", "(11)98765-4321=(WhatsApp) Claro CELULAR"}));
        // Picks whichever loaded phone is the mobile, since the load order is not fixed.
        TTelefone* lido = lista.getTelefone(0)->Identificador() == celular.Identificador() ? lista.getTelefone(0)
                                                                                             : lista.getTelefone(1);
        QCOMPARE(lido->Identificador(), celular.Identificador());
        QCOMPARE(lido->IdentificadorDono(), QString("P1"));
        // The number read back is masked again. Eleven digits "11 98765-4321" become
        // "(11)98765-4321".
        QCOMPARE(lido->Numero(), QString("(11)98765-4321"));
        QCOMPARE(lido->WhatsApp(), QString("S"));
        QCOMPARE(lido->TipoOperadora()->Identificador(), QString("OP2"));
        QCOMPARE(lido->TipoOperadora()->Nome(), QString("Claro"));
        QCOMPARE(lido->TipoTelefone()->Nome(), QString("CELULAR"));

        fixo.SQL_Delete();
        // Calling strings again on the same list reloads from the base, so the deleted fixed phone
        // is gone.
        QCOMPARE(lista.strings().textos(), QStringList({"(11)98765-4321=(WhatsApp) Claro CELULAR"}));
    }

    // A mesma linha vem da base (strings) e da memória (stringsLista).
    void linhaDoTelefone_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("whatsapp");
        QTest::addColumn<QString>("operadora");
        QTest::addColumn<QString>("tipoTelefone");
        QTest::addColumn<QString>("linha");
        QTest::newRow("dez dígitos com máscara") << "(11) 3456-7890" << "N" << "Vivo" << "FIXO"
                                                 << "(11)3456-7890=Vivo FIXO";
        QTest::newRow("onze dígitos com WhatsApp") << "11 98765-4321" << "S" << "Claro" << "CELULAR"
                                                   << "(11)98765-4321=(WhatsApp) Claro CELULAR";
        // A 0800 number gets its own mask, 0800-123-4567, instead of the area-code form.
        QTest::newRow("0800") << "0800 123 4567" << "N" << "Oi" << "COMERCIAL" << "0800-123-4567=Oi COMERCIAL";
        // An empty WhatsApp flag is shown the same as N.
        QTest::newRow("WhatsApp vazio") << "1134567890" << "" << "TIM" << "FIXO" << "(11)3456-7890=TIM FIXO";
        // With no operator and no type, nothing follows "(WhatsApp)", not even a space.
        QTest::newRow("sem operadora nem tipo") << "1134567890" << "S" << "" << "" << "(11)3456-7890=(WhatsApp)";
        QTest::newRow("sem tipo") << "1134567890" << "N" << "Vivo" << "" << "(11)3456-7890=Vivo";
    }
    void linhaDoTelefone()
    {
        QFETCH(QString, numero);
        QFETCH(QString, whatsapp);
        QFETCH(QString, operadora);
        QFETCH(QString, tipoTelefone);
        QFETCH(QString, linha);
        // Every row uses the keys OP and TT. When a name is empty, tipo inserts nothing and the
        // key points to no row, so that name is left out of the line.
        auto op = std::make_unique<TTipoOperadora>("", operadora);
        op->setIdentificador(tipo("OPERADORAS", "ID_OPERADORA", "OP", operadora));
        auto tt = std::make_unique<TTipoTelefone>("", tipoTelefone);
        tt->setIdentificador(tipo("TIPOS_TELEFONE", "ID_TIPO_TELEFONE", "TT", tipoTelefone));

        TListaTelefonePessoa memoria("P1");
        TTelefone* t = memoria.addItem();
        // Assign copies a temporary phone into the item owned by the list, and op and tt are moved
        // into that temporary.
        t->Assign(TTelefone("P1", std::move(op), std::move(tt)));
        t->setNumero(numero);
        t->setWhatsApp(whatsapp);
        // The line is built from the item in memory before anything is saved.
        QCOMPARE(memoria.stringsLista().textos(), QStringList{linha});
        t->SQL_Insert();

        TListaTelefonePessoa lida("P1");
        const TStringList& linhas = lida.strings();
        // After the insert, a new list for P1 must build the same line from the base.
        QCOMPARE(linhas.textos(), QStringList{linha});
        // Each text line carries the loaded phone object, which is the same pointer getTelefone
        // returns for that index.
        QCOMPARE(linhas.objeto(0), static_cast<TTipoBase*>(lida.getTelefone(0)));
    }

    // Da base, o espaço antes da observação fica sempre; da memória, a linha é aparada.
    void linhaDaMidiaSocial_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<QString>("daBase");
        QTest::addColumn<QString>("daMemoria");
        QTest::newRow("com observação") << "ana@empresa.com.br" << " trabalho " << "EMAIL=ana@empresa.com.br trabalho"
                                        << "EMAIL=ana@empresa.com.br trabalho";
        // Loaded from the base with an empty observation, the line keeps a trailing space. From
        // memory, that space is trimmed away.
        QTest::newRow("sem observação") << "ana@empresa.com.br" << "" << "EMAIL=ana@empresa.com.br "
                                        << "EMAIL=ana@empresa.com.br";
    }
    void linhaDaMidiaSocial()
    {
        QFETCH(QString, url);
        QFETCH(QString, observacao);
        QFETCH(QString, daBase);
        QFETCH(QString, daMemoria);
        TTipoHPMidiaSocial email("", "EMAIL");
        email.SQL_Insert();
        THPMidiasSociais m("P1", &email);
        // This rename is never saved, so lines built from rows loaded into the list still show
        // EMAIL.
        email.setNome("alterado depois");
        m.setURL(url);
        m.setObservacao(observacao);
        m.SQL_Insert();

        TListaHPMidiasSociais lista("P1");
        QCOMPARE(lista.strings().textos(), QStringList{daBase});
        // Here stringsLista works on the items the strings call above loaded, not on m.
        QCOMPARE(lista.stringsLista().textos(), QStringList{daMemoria});
        const THPMidiasSociais* lido = lista.getHPMidiasSociais(0);
        QCOMPARE(lido->Identificador(), m.Identificador());
        QCOMPARE(lido->IdentificadorDono(), QString("P1"));
        QCOMPARE(lido->URL(), url);
        // The observation comes back trimmed, so " trabalho " is read as "trabalho".
        QCOMPARE(lido->Observacao(), observacao.trimmed());
        QCOMPARE(lido->TipoHPMidiaSocial()->Identificador(), email.Identificador());

        m.SQL_Delete();
        // After the delete, strings reloads and finds no row for P1.
        QCOMPARE(lista.strings().count(), 0);
    }

    void linhaDoEndereco_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("linha");
        QTest::newRow("com número") << "1578" << "01310-100=Avenida Paulista, 1578 - Bela Vista - São Paulo";
        // With an empty number, the comma and the separator both stay, giving two spaces before
        // the dash.
        QTest::newRow("sem número") << "" << "01310-100=Avenida Paulista,  - Bela Vista - São Paulo";
    }
    void linhaDoEndereco()
    {
        QFETCH(QString, numero);
        QFETCH(QString, linha);
        tipo("TIPOS_ENDERECO", "ID_TIPO_ENDERECO", "TE1", "Comercial");
        // enderecoBase inserts the base address first, and ownership of it passes to the person
        // address.
        TEnderecoPessoa e("P1", comId<TTipoEndereco>("TE1"), enderecoBase("01310-100", "Avenida Paulista"));
        e.setNumero(numero);
        e.setPrincipal("S");
        e.setCaixaPostal("CP 12");
        // Latitude and longitude are plain text with a decimal comma, and they must come back
        // unchanged.
        e.setLatitude("-23,5613");
        e.setLongitude("-46,6565");
        e.SQL_Insert();

        TListaEnderecoPessoa lista("P1");
        QCOMPARE(lista.strings().textos(), QStringList{linha});
        const TEnderecoPessoa* lido = lista.getEndereco(0);
        QCOMPARE(lido->Identificador(), e.Identificador());
        QCOMPARE(lido->IdentificadorDono(), QString("P1"));
        QCOMPARE(lido->TipoEndereco()->Nome(), QString("Comercial"));
        // The person row refers to the base address by key, so the loaded base address has the
        // same identifier.
        QCOMPARE(lido->Endereco()->Identificador(), e.Endereco()->Identificador());
        QCOMPARE(lido->Endereco()->Estado(), QString("SP"));
        QCOMPARE(lido->Principal(), QString("S"));
        QCOMPARE(lido->CaixaPostal(), QString("CP 12"));
        QCOMPARE(lido->Latitude(), QString("-23,5613"));
        QCOMPARE(lido->Longitude(), QString("-46,6565"));

        TListaEnderecoPessoa memoria("P1");
        // Assign copies e into a list item, so the line from memory can be compared with the one
        // from the base.
        memoria.addItem()->Assign(e);
        QCOMPARE(memoria.stringsLista().textos(), QStringList{linha});
    }

    // Exclui pelo trio (endereço da base, tipo, contato): vão os dois iguais, ficam os outros.
    void enderecoExcluidoPeloTrio()
    {
        tipo("TIPOS_ENDERECO", "ID_TIPO_ENDERECO", "TE1", "Comercial");
        tipo("TIPOS_ENDERECO", "ID_TIPO_ENDERECO", "TE2", "Entrega");
        const QString idBase = enderecoBase("01310-100", "Avenida Paulista")->Identificador();
        // Every call points at the same base address by key only, so ENDERECOS holds a single row
        // throughout.
        const auto gravar = [&](const QString& pessoa, const QString& tipoEndereco, const QString& numero) {
            auto rua = std::make_unique<TEndereco>();
            rua->setIdentificador(idBase);
            TEnderecoPessoa e(pessoa, comId<TTipoEndereco>(tipoEndereco), std::move(rua));
            e.setNumero(numero);
            e.SQL_Insert();
            return e.Identificador();
        };
        gravar("P1", "TE1", "10");
        gravar("P1", "TE1", "20");
        gravar("P1", "TE2", "30");
        gravar("P2", "TE1", "40");

        TListaEnderecoPessoa lista("P1");
        lista.strings();
        // Chooses one of P1's two TE1 rows whatever the load order, skipping the TE2 row numbered
        // 30.
        TEnderecoPessoa* umDosDois = lista.getEndereco(0)->Numero() == "30" ? lista.getEndereco(1) : lista.getEndereco(0);
        umDosDois->SQL_Delete();

        // Deleting one row removes both of P1's TE1 rows, so the delete matches on base address,
        // type and person rather than on the row's own identifier. The TE2 row and P2's row stay.
        QCOMPARE(base->contar("ENDERECOS_PESSOAS WHERE ID_PESSOA = 'P1'"), 1);
        QCOMPARE(base->contar("ENDERECOS_PESSOAS WHERE ID_PESSOA = 'P1' AND NUMERO = '30'"), 1);
        QCOMPARE(base->contar("ENDERECOS_PESSOAS WHERE ID_PESSOA = 'P2'"), 1);
        // The shared base address is not deleted along with them.
        QCOMPARE(base->contar("ENDERECOS"), 1);
    }

    void documento_data()
    {
        QTest::addColumn<QString>("tipoDocumento");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("linha");
        // For a type named CPF or CNPJ in any letter case, the value is stored as digits only and
        // shown with the usual mask.
        QTest::newRow("CPF") << "CPF" << "123.456.789-09" << "12345678909" << "CPF=123.456.789-09";
        QTest::newRow("cpf minúsculo") << "cpf" << "12345678909" << "12345678909" << "cpf=123.456.789-09";
        QTest::newRow("CNPJ") << "CNPJ" << "11.222.333/0001-81" << "11222333000181" << "CNPJ=11.222.333/0001-81";
        QTest::newRow("Cnpj misto") << "Cnpj" << "11222333000181" << "11222333000181" << "Cnpj=11.222.333/0001-81";
        // A value shaped like a CPF under another type keeps only its digits and is shown without
        // a mask.
        QTest::newRow("CPF sob outro tipo") << "PIS" << "123.456.789-09" << "12345678909" << "PIS=12345678909";
        // Punctuation is dropped, but the letter stays.
        QTest::newRow("RG com letra") << "RG" << "12.345.678-x" << "12345678x" << "RG=12345678x";
        // The mask applies only when the whole type name is CPF or CNPJ, not when the name merely
        // contains it.
        QTest::newRow("tipo com CPF no nome") << "CPF antigo" << "12345678909" << "12345678909"
                                              << "CPF antigo=12345678909";
    }
    void documento()
    {
        QFETCH(QString, tipoDocumento);
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        QFETCH(QString, linha);
        TTipoDocumento t("", tipoDocumento);
        t.SQL_Insert();
        // O dono herdado não é gravado: vale IdPessoa.
        TDocumentoPessoa d("NAO_E_GRAVADO", &t);
        QCOMPARE(d.IdentificadorDono(), QString("NAO_E_GRAVADO"));
        // The person id starts empty and has to be set separately from the owner passed to the
        // constructor.
        QVERIFY(d.IdPessoa().isEmpty());
        d.setIdPessoa("P1");
        d.setValor(digitado);
        d.SQL_Insert();
        // The saved value must equal the expected digits-only form.
        QCOMPARE(base->contar("DOCUMENTOS WHERE ID_PESSOA = 'P1' AND VALOR = '" + gravado + "'"), 1);

        TListaDocumentosPessoa lista("P1");
        QCOMPARE(lista.strings().textos(), QStringList{linha});
        // getEndereco(0) returns the first document loaded for P1.
        const TDocumentoPessoa* lido = lista.getEndereco(0);
        QCOMPARE(lido->Identificador(), d.Identificador());
        QCOMPARE(lido->IdPessoa(), QString("P1"));
        // A loaded document has an empty owner identifier, because only IdPessoa is read from the
        // row.
        QVERIFY(lido->IdentificadorDono().isEmpty());
        QCOMPARE(lido->TipoDocumento()->Nome(), tipoDocumento);

        d.SQL_Delete();
        // Deleting the only document leaves the table empty.
        QCOMPARE(base->contar("DOCUMENTOS"), 0);
    }

    void interesses()
    {
        TTipoServicoProduto treinamento("", "Treinamento");
        treinamento.SQL_Insert();
        TTipoServicoProduto consultoria("", "Consultoria");
        consultoria.SQL_Insert();

        TTipoServicoProdutoPessoa t("P1", &treinamento);
        t.SQL_Insert();
        t.SQL_Insert();
        TTipoServicoProdutoPessoa c("P1", &consultoria);
        // P1 ends with exactly two rows, although treinamento was inserted twice and consultoria
        // only updated. So a repeated insert adds no row, and updating a pair not yet saved
        // creates it.
        c.SQL_Update();
        TTipoServicoProdutoPessoa deOutro("P2", &treinamento);
        deOutro.SQL_Insert();
        QCOMPARE(base->contar("INTERESSES_SERVICOS_PESSOAS WHERE ID_PESSOA = 'P1'"), 2);

        TListaTipoServicoProdutoPessoa lista("P1");
        // The lines are the product type names in alphabetical order, so index 1 is Treinamento.
        QCOMPARE(lista.strings().textos(), QStringList({"Consultoria", "Treinamento"}));
        QCOMPARE(lista.geTTipoServicoProdutoPessoa(1)->IdPessoa(), QString("P1"));
        QCOMPARE(lista.geTTipoServicoProdutoPessoa(1)->TipoProduto()->Identificador(), treinamento.Identificador());

        // Deleting through the loaded item removes only P1's Treinamento row, and P2's row for the
        // same type stays.
        lista.geTTipoServicoProdutoPessoa(1)->SQL_Delete();
        QCOMPARE(lista.strings().textos(), QStringList{"Consultoria"});
        QCOMPARE(base->contar("INTERESSES_SERVICOS_PESSOAS WHERE ID_PESSOA = 'P2'"), 1);
    }

    // A cópia tem os próprios cadastros base, com os valores da origem.
    void assignCopiaPorValor()
    {
        auto op = std::make_unique<TTipoOperadora>("", "Vivo");
        op->setIdentificador("OP1");
        // This phone is built without a phone type.
        TTelefone origem("P1", std::move(op));
        origem.setIdentificador("T1");
        origem.setNumero("1134567890");
        origem.setDD("11");
        origem.setWhatsApp("S");
        TTelefone copia;
        copia.Assign(origem);
        // Renaming the origin's operator after the copy must not reach the copy, which holds a
        // separate operator object.
        origem.TipoOperadora()->setNome("Mudou");
        QCOMPARE(copia.Identificador(), QString("T1"));
        QCOMPARE(copia.IdentificadorDono(), QString("P1"));
        // Numero returns the masked form of the ten digits.
        QCOMPARE(copia.Numero(), QString("(11)3456-7890"));
        QCOMPARE(copia.DD(), QString("11"));
        QCOMPARE(copia.WhatsApp(), QString("S"));
        QCOMPARE(copia.TipoOperadora()->Identificador(), QString("OP1"));
        QCOMPARE(copia.TipoOperadora()->Nome(), QString("Vivo"));
        QVERIFY(copia.TipoOperadora() != origem.TipoOperadora());

        TDocumentoPessoa doc("DONO");
        doc.setIdPessoa("P1");
        doc.setValor("123");
        TDocumentoPessoa docCopia;
        docCopia.Assign(doc);
        // Assign carries IdentificadorDono across, unlike loading from the base, which leaves it
        // empty.
        QCOMPARE(docCopia.IdentificadorDono(), QString("DONO"));
        QCOMPARE(docCopia.IdPessoa(), QString("P1"));
        QCOMPARE(docCopia.Valor(), QString("123"));

        // Assign between a phone and a document throws EConversao in both directions.
        QVERIFY_THROWS_EXCEPTION(EConversao, copia.Assign(doc));
        QVERIFY_THROWS_EXCEPTION(EConversao, docCopia.Assign(origem));
    }
};

// Runs the tests without a GUI application. The moc include provides the meta-object code for this
// file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TstDetalhes)
#include "tst_detalhes.moc"
