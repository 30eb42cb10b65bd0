#pragma once
#include "TBaseTeste.h"
#include "TModal.h"
#include "model/TUsuario.h"
#include "util/TDialogos.h"
#include "util/TUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>

// Cenários das telas do contato: contas, contatos e detalhes gravados direto no banco, e o
// acionamento das telas modais pelos nomes dos controles.
namespace CenarioPessoa {

// Registros da base entregue.
const QString kGrupoClientes = "58B33E8C836A55EFBA8722876E122209";
const QString kTipoFisica = "1CC833D2979E5D739AABA7A54FA8C29E";
const QString kStatusAtivo = "9EC268F6259452C3A154B2CBA247769D";
const QString kOperadoraVivo = "424463914C0650CCB4E52EE729929834";
const QString kTelefoneCelular = "D1D3949DB9E25422BD886B0D7D72FD21";
const QString kTelefoneFixo = "CBB7E1F2393B51999919D2485711A98A";
const QString kTodas = QString("1").repeated(17);

const QString kDono = "A0000000000000000000000000000001";
const QString kOutro = "B0000000000000000000000000000002";
const QString kContato = "C0000000000000000000000000000003";

// Conta logada (não precisa estar no banco): identificador e permissões do perfil.
inline std::unique_ptr<TUsuario> conta(const QString& id, const QString& permissoes = kTodas)
{
    auto usuario = std::make_unique<TUsuario>();
    usuario->setIdentificador(id);
    usuario->TipoPerfil()->setPERMISSOES(permissoes);
    return usuario;
}

// Todas as permissões menos a posição dada (contada de 1).
inline QString semPosicao(int posicao)
{
    QString permissoes = kTodas;
    permissoes[posicao - 1] = '0';
    return permissoes;
}

// Contato "Clientes", "Pessoa Física", "Ativo", nascido em 15/03/1980.
inline void novoContato(TBaseTeste& base, const QString& id, const QString& nome, const QString& visibilidade,
                        const QString& idUsuario)
{
    base.executar(QString("INSERT INTO PESSOAS(ID_PESSOA, NOME, DATA_NASCIMENTO_FUNDACAO, OBSERVACAO, VISIBILIDADE, "
                          "ID_GRUPO, TIPO_PESSOA, ID_STATUS, ID_USUARIO) VALUES('%1', '%2', '1980-03-15', 'obs', "
                          "'%3', '%4', '%5', '%6', %7)")
                      .arg(id, nome, visibilidade, kGrupoClientes, kTipoFisica, kStatusAtivo,
                           idUsuario.isEmpty() ? QString("NULL") : "'" + idUsuario + "'"));
}

// Celular Vivo sem WhatsApp.
inline void novoTelefone(TBaseTeste& base, const QString& id, const QString& idPessoa, const QString& numero)
{
    base.executar(QString("INSERT INTO TELEFONES(ID_TELEFONE, ID_PESSOA, ID_OPERADORA, ID_TIPO_TELEFONE, DD, NUMERO, "
                          "WHATSAPP) VALUES('%1', '%2', '%3', '%4', '', '%5', 'N')")
                      .arg(id, idPessoa, kOperadoraVivo, kTelefoneCelular, numero));
}

// Linhas de uma consulta que devolve a coluna LINHA, na ordem da consulta.
inline QStringList linhas(TBaseTeste& base, const QString& sql)
{
    TConsulta& q = base.dataModule().FDQuery4;
    q.novoSql(sql);
    q.abrir();
    QStringList resultado;
    for (; !q.eof(); q.proximo())
        resultado << q.campoTexto("LINHA");
    q.fechar();
    return resultado;
}

// Configurações de telas de um teste não passam para o seguinte.
inline void esquecerConfiguracoes()
{
    QDir(TUtils::AppDataPathRaiz()).removeRecursively();
}

// Escolhe numa caixa o item de texto dado, como o usuário.
inline void escolher(QWidget* tela, const char* caixa, const QString& texto)
{
    auto* lista = campo<QComboBox>(tela, caixa);
    const int indice = lista->findText(texto);
    QVERIFY2(indice >= 0, qPrintable(texto));
    lista->setCurrentIndex(indice);
}

// Cada teste de tela começa sem as pastas, as configurações e as mensagens do anterior, e
// com as mensagens registradas em vez de mostradas.
inline void comecarTesteDeTela()
{
    isolarPastasDoUsuario();
    esquecerConfiguracoes();
    TDialogos::roteirizar(true);
    TDialogos::limparRegistros();
}

// "Salvar" dos editores de contato e de negócio.
inline QPushButton* salvar(QWidget& editor)
{
    return campo<QPushButton>(&editor, "btnSalvarPessoa");
}

inline QComboBox* caixa(QWidget& editor, const char* nome)
{
    return campo<QComboBox>(&editor, nome);
}

// "+" da aba de interesses dada, escolhendo o produto no cadastro de produtos.
inline void escolherProdutoNaAba(QWidget& aba, const QString& nome)
{
    aoAbrir("frCadastroTiposServicosProdutos", [nome](QDialog* seletor) {
        auto* produtos = campo<QListWidget>(seletor, "lstbxTipos");
        const auto achados = produtos->findItems(nome, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        produtos->setCurrentItem(achados.first());
        seletor->accept();
    });
    campo<QPushButton>(&aba, "btnNovo")->click();
}

// Um contato "Clientes", "Pessoa Física", "Ativo" e "Pública".
inline void preencherCaixas(QWidget* editor)
{
    escolher(editor, "cmbbxGrupos", "Clientes");
    escolher(editor, "cmbbxTipoPessoa", "Pessoa Física");
    escolher(editor, "cmbbxStatusPessoa", "Ativo");
    escolher(editor, "cmbbxVisibilidade", "Pública");
}

// Inclui um telefone pelo "+" da aba de telefones, preenchendo o diálogo.
inline void incluirTelefone(QWidget& editor, const QString& tipo, const QString& operadora, const QString& numero,
                            bool whatsApp)
{
    QWidget* frame = campo<QWidget>(&editor, "frameTelefonesPessoa");
    aoAbrir("frCadastroTelefone", [=](QDialog* dialogo) {
        escolher(dialogo, "cmbbxListaTipoTelefone", tipo);
        escolher(dialogo, "cmbbxListaTipoOperadora", operadora);
        QTest::keyClicks(campo<QLineEdit>(dialogo, "edtNumero"), numero);
        campo<QCheckBox>(dialogo, "chckWhatsApp")->setChecked(whatsApp);
        campo<QPushButton>(dialogo, "btnSalvar")->click();
    });
    campo<QPushButton>(frame, "btnNovo")->click();
}

// Uma conferência de "Salvar" do editor: a caixa vazia, a mensagem que ela causa e o item
// que a preenche para a conferência seguinte.
struct PassoConferencia {
    const char* caixa;
    QString item;
    QString mensagem;
};

// A cada passo, "Salvar" mostra só a mensagem do passo, o editor continua aberto com o foco
// na caixa do passo, que então é preenchida.
inline void conferirNaOrdem(QDialog& editor, std::initializer_list<PassoConferencia> passos)
{
    for (const auto& passo : passos) {
        TDialogos::limparRegistros();
        QTest::mouseClick(salvar(editor), Qt::LeftButton);
        QCOMPARE(TDialogos::textos(), QStringList{passo.mensagem});
        QVERIFY(editor.isVisible());
        QVERIFY(editor.focusWidget());
        QCOMPARE(editor.focusWidget()->objectName(), QString(passo.caixa));
        escolher(&editor, passo.caixa, passo.item);
        if (QTest::currentTestFailed())
            return;
    }
}

}  // namespace CenarioPessoa
