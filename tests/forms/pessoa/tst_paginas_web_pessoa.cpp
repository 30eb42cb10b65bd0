/*
 * Checks which web pages the contact screens ask the desktop to open: phone portability and maps
 * by address or coordinates. PaginasAbertas and SemNavegador replace the http/https handlers of
 * QDesktopServices for as long as they live. One records each requested URL; the other makes every
 * request fail. Only one of them may be alive at a time, because each destructor unsets both
 * schemes. init points both page bases at a local server through environment variables, so the
 * expected URLs are built from kServidor.
 */
#include "CenarioPessoa.h"
#include "forms/pessoa/TPaginasWeb.h"
#include "forms/pessoa/TfrCadastroEnderecoPessoa.h"
#include "forms/pessoa/TfrCadastroTelefone.h"
#include "forms/pessoa/TframeEnderecosPessoa.h"

#include <QAction>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

using namespace CenarioPessoa;

namespace {
const QString kServidor = "http://127.0.0.1:9";

// Recebe as páginas que o programa manda abrir no navegador; nenhuma abre de verdade.
class PaginasAbertas : public QObject {
    Q_OBJECT
public:
    // Registers this object as the handler for both schemes, so each openUrl call reaches abrir
    // instead of a browser.
    PaginasAbertas()
    {
        for (const char* esquema : {"http", "https"})
            QDesktopServices::setUrlHandler(esquema, this, "abrir");
    }
    // Unsets the handlers so later requests never reach a destroyed object.
    ~PaginasAbertas() override
    {
        for (const char* esquema : {"http", "https"})
            QDesktopServices::unsetUrlHandler(esquema);
    }

    QStringList urls;

public slots:
    // Stores the display form, so spaces in a map query appear unencoded, as the expected strings
    // show.
    void abrir(const QUrl& url) { urls << url.toDisplayString(); }
};

// Sistema sem navegador: o tratador aponta para um método que não existe e o pedido
// de abrir devolve false, como no sistema sem programa para a página.
class SemNavegador {
public:
    SemNavegador()
    {
        for (const char* esquema : {"http", "https"})
            QDesktopServices::setUrlHandler(esquema, &fDono, "metodoQueNaoExiste");
    }
    ~SemNavegador()
    {
        for (const char* esquema : {"http", "https"})
            QDesktopServices::unsetUrlHandler(esquema);
    }

private:
    // Owned object that the failing handler points to; it lives exactly as long as the
    // replacement.
    QObject fDono;
};

// Base "Rua das Flores", Campinas; um endereço do contato sem coordenadas (número 120) e
// outro com elas (número 7).
void enderecosDoContato(TBaseTeste& base)
{
    // Both links point to address E1 with different numbers. EP1 has an empty LATITUDE, so only
    // EP2 has both coordinates.
    novoContato(base, kContato, "Contato", "0", kDono);
    base.executar("INSERT INTO ENDERECOS(ID_ENDERECO, LOGRADOURO, ESTADO, CIDADE, BAIRRO, CEP) VALUES('E1', "
                  "'Rua das Flores', 'SP', 'Campinas', 'Centro', '13010-000')");
    base.executar("INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, ID_TIPO_ENDERECO, NUMERO, "
                  "PRINCIPAL, LATITUDE, LONGITUDE) VALUES('EP1', 'E1', '" + kContato
                  + "', '591EA29B83DF512C937694DA1AFA25E5', '120', 'S', '', '-47.06')");
    base.executar("INSERT INTO ENDERECOS_PESSOAS(ID_ENDERECO_PESSOA, ID_ENDERECO, ID_PESSOA, ID_TIPO_ENDERECO, NUMERO, "
                  "PRINCIPAL, LATITUDE, LONGITUDE) VALUES('EP2', 'E1', '" + kContato
                  + "', 'ED1FDDDC81215975943E59B52671AD14', '7', 'N', '-22.9', '-47.06')");
}
}

class TstPaginasWebPessoa : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so every URL starts with kServidor unless a test unsets the
    // variables.
    void init()
    {
        qputenv("TRAMELO_MAPA_URL", kServidor.toUtf8());
        qputenv("TRAMELO_PORTABILIDADE_URL", kServidor.toUtf8());
        comecarTesteDeTela();
    }

    void padroes()
    {
        // Without the variables, the built-in default URLs are used.
        qunsetenv("TRAMELO_MAPA_URL");
        qunsetenv("TRAMELO_PORTABILIDADE_URL");
        QCOMPARE(TPaginasWeb::urlPortabilidade(),
                 QString("http://consultanumero.abrtelecom.com.br:8080/consultanumero/consulta/"
                         "consultaSituacaoAtualCtg"));
        QCOMPARE(TPaginasWeb::urlMapaCoordenadas("-22.9", "-47.06"),
                 QString("https://www.google.com/maps/@-22.9,-47.06,17z"));
        // A base ending in a slash still yields a single slash before "maps".
        qputenv("TRAMELO_MAPA_URL", "http://127.0.0.1:8/");
        QCOMPARE(TPaginasWeb::urlMapaCoordenadas("1", "2"), QString("http://127.0.0.1:8/maps/@1,2,17z"));
        // Digitadas com a vírgula decimal do português, saem com ponto.
        QCOMPARE(TPaginasWeb::urlMapaCoordenadas("-23,5614", " -46,6559"),
                 QString("http://127.0.0.1:8/maps/@-23.5614,-46.6559,17z"));
    }

    void naoSeiAbrePortabilidade()
    {
        TBaseTeste base;
        PaginasAbertas paginas;
        auto usuario = conta(kDono);
        TfrCadastroTelefone dialogo(kContato, *usuario);
        auto* naoSei = campo<QPushButton>(&dialogo, "Button1");
        QCOMPARE(naoSei->text(), QString("Não sei"));
        naoSei->click();
        // The portability path is appended to the configured base. Opening it does not accept the
        // phone dialog.
        QCOMPARE(paginas.urls, QStringList{kServidor + "/consultanumero/consulta/consultaSituacaoAtualCtg"});
        QVERIFY(dialogo.result() != QDialog::Accepted);
    }

    // Página que o sistema não abre: o aviso diz qual e por quê; aberta, nenhum aviso.
    void paginaQueNaoAbreAvisa()
    {
        TBaseTeste base;
        auto usuario = conta(kDono);
        TfrCadastroTelefone dialogo(kContato, *usuario);
        auto* naoSei = campo<QPushButton>(&dialogo, "Button1");
        {
            PaginasAbertas paginas;
            TDialogos::limparRegistros();
            naoSei->click();
            QCOMPARE(TDialogos::textos(), QStringList());
        }
        SemNavegador semNavegador;
        naoSei->click();
        // The warning names the URL and uses \r to break the line before its advice.
        QCOMPARE(TDialogos::textos(),
                 QStringList{"Não foi possível abrir a página \"" + kServidor
                             + "/consultanumero/consulta/consultaSituacaoAtualCtg\".\rVerifique se há um navegador "
                               "instalado."});
    }

    // O botão do diálogo usa o número e as coordenadas digitados, não os gravados.
    void mapaNoDialogo()
    {
        TBaseTeste base;
        enderecosDoContato(base);
        TListaEnderecoPessoa enderecos(kContato);
        // Called before getEndereco(0), whose address the dialog is built from.
        enderecos.strings();
        PaginasAbertas paginas;
        auto usuario = conta(kDono);
        TfrCadastroEnderecoPessoa dialogo(*enderecos.getEndereco(0), *usuario);
        campo<QLineEdit>(&dialogo, "edtNumero")->setText("99");
        campo<QLineEdit>(&dialogo, "edtLatitude")->setText("-23.5");
        campo<QLineEdit>(&dialogo, "edtLongitude")->setText("-46.6");
        // Button1 and the address menu item each produce the same by-address URL. This gives the
        // two identical entries, built from the typed number 99 rather than the stored 120.
        campo<QToolButton>(&dialogo, "Button1")->click();
        campo<QAction>(&dialogo, "ppmnVisualizarEndereco")->trigger();
        campo<QAction>(&dialogo, "ppmnVisualizarCoordenadas")->trigger();
        const QString porEndereco = kServidor + "/maps?q=Rua das Flores 99 - Campinas - SP, 13010-000";
        QCOMPARE(paginas.urls, (QStringList{porEndereco, porEndereco, kServidor + "/maps/@-23.5,-46.6,17z"}));
    }

    // O menu da lista: coordenadas só para a linha que tem latitude e longitude; os mapas
    // usam o que está gravado no endereço da linha.
    void menuDaListaDeEnderecos()
    {
        TBaseTeste base;
        enderecosDoContato(base);
        PaginasAbertas paginas;
        auto usuario = conta(kDono);
        TframeEnderecosPessoa frame(kContato, *usuario);
        frame.show();
        auto* lista = campo<QTableWidget>(&frame, "ValueListEditor1");
        auto* porEndereco = campo<QAction>(&frame, "ppmnVisualizarEndereco");
        auto* porCoordenadas = campo<QAction>(&frame, "ppmnVisualizarCoordenadas");
        QCOMPARE(lista->rowCount(), 2);
        // Finds a row by the ", number - " text in column 1, so the test does not depend on the
        // list's row order.
        const auto linhaDoNumero = [lista](const QString& numero) {
            for (int r = 0; r < lista->rowCount(); ++r)
                if (lista->item(r, 1)->text().contains(", " + numero + " - "))
                    return r;
            return -1;
        };
        // A right click on the row selects it and decides which menu actions are enabled.
        const auto clicar = [lista](int linha) {
            QTest::mouseClick(lista->viewport(), Qt::RightButton, {},
                              lista->visualItemRect(lista->item(linha, 0)).center());
        };

        clicar(linhaDoNumero("120"));
        QVERIFY(porEndereco->isEnabled());
        // Row 120 has an empty latitude, so the coordinates action is disabled for it.
        QVERIFY(!porCoordenadas->isEnabled());
        porEndereco->trigger();

        clicar(linhaDoNumero("7"));
        QVERIFY(porCoordenadas->isEnabled());
        porCoordenadas->trigger();
        // The URLs use the stored values of each row: number 120 for the address and EP2's
        // coordinates for the map.
        QCOMPARE(paginas.urls, (QStringList{kServidor + "/maps?q=Rua das Flores 120 - Campinas - SP, 13010-000",
                                            kServidor + "/maps/@-22.9,-47.06,17z"}));
    }
};

QTEST_MAIN(TstPaginasWebPessoa)
#include "tst_paginas_web_pessoa.moc"
