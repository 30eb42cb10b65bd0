#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Toda caixa de mensagem, de entrada e de escolha de arquivo, cor ou fonte passa por
// aqui. Nos testes o modo roteirizado devolve respostas dadas de antemão e registra o
// que foi perguntado, para que o teste confira o texto exato e a ordem das mensagens.
class TDialogos {
public:
    using Botoes = QMessageBox::StandardButtons;
    using Botao = QMessageBox::StandardButton;

    struct Registro {
        QString tipo;    // "mensagem", "pergunta", "entrada", "senha", "abrir", "salvar", "cor", "fonte"
        QString titulo;
        QString texto;
        Botoes botoes;
    };

    // ShowMessage: título da aplicação, botão OK.
    static void mensagem(const QString& texto, QWidget* pai = nullptr);
    // Pergunta com os botões dados; devolve o botão escolhido.
    static Botao pergunta(const QString& titulo, const QString& texto, Botoes botoes,
                          Botao padrao = QMessageBox::NoButton, QWidget* pai = nullptr,
                          QMessageBox::Icon icone = QMessageBox::Question);
    // InputQuery: false quando cancelada; valor traz o texto inicial e recebe o digitado.
    // maximo > 0: o campo para nesse tamanho (a largura da coluna que recebe o texto).
    static bool entrada(const QString& titulo, const QString& rotulo, QString& valor, QWidget* pai = nullptr,
                        int maximo = 0);
    // Como entrada, com o texto digitado escondido.
    static bool entradaSenha(const QString& titulo, const QString& rotulo, QString& valor, QWidget* pai = nullptr);
    // Caminho escolhido, ou vazio quando cancelado.
    static QString abrirArquivo(const QString& titulo, const QString& filtro, QWidget* pai = nullptr);
    // Caminho escolhido para gravar, ou vazio quando cancelado; um nome sem
    // extensão ganha extensaoPadrao.
    static QString salvarArquivo(const QString& titulo, const QString& nomeInicial, const QString& filtro,
                                 const QString& extensaoPadrao, QWidget* pai = nullptr);
    static bool escolherCor(QColor& cor, QWidget* pai = nullptr);
    static bool escolherFonte(QFont& fonte, QWidget* pai = nullptr);

    // Modo roteirizado (testes)
    // ecoar: cada diálogo também sai numa linha em stderr (processos filhos nos testes).
    static void roteirizar(bool ligado, bool ecoar = false);
    static bool roteirizado();
    static void proximaResposta(Botao botao);          // perguntas
    static void proximoTexto(const QString& texto);    // entradas e arquivos; vazio = cancelar
    static void proximaCor(const QColor& cor);         // inválida = cancelar
    static const QList<Registro>& registros();
    static QStringList textos();                       // só os textos, na ordem
    static void limparRegistros();
};
