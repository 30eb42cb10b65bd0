#pragma once
#include "model/TTipoBase.h"

#include <QByteArray>
#include <QDate>
#include <memory>
#include <stdexcept>

class QFileInfo;
class QSqlDatabase;
class TUsuario;
struct TAndamento;

// Anexo que não pôde ser gravado (arquivo ilegível ou grande demais). A mensagem é
// para o usuário; o registro fica como estava e pode ser gravado de novo.
class EArquivoAnexo : public std::runtime_error {
public:
    explicit EArquivoAnexo(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

// Arquivo anexado: os dados descritivos e, só quando pedido para exportar, o conteúdo.
// O conteúdo vai do disco para a base uma única vez, na primeira gravação; depois disso
// a cópia da base é a única que o programa usa.
class TArquivo : public TTipoBase {
public:
    // O conteúdo inteiro passa pela memória num só parâmetro, na gravação e na
    // exportação: o limite fica com folga abaixo dos 4 GB que um blob do Firebird guarda.
    static constexpr qint64 kTamanhoMaximo = qint64(1) << 30;

    TArquivo();
    // O identificador recebido não é usado: o arquivo nasce sem chave.
    TArquivo(const QString& pIDArquivo, const QString& pIdUsuario);
    ~TArquivo() override;

    // Caminho completo escolhido no disco.
    QString Nome() const { return fNome; }
    void setNome(const QString& v) { fNome = v; }
    // Só o nome do arquivo, sem as pastas (aceita as barras dos dois sistemas).
    QString NomeArquivo() const;
    QString Titulo() const { return fTitulo; }
    void setTitulo(const QString& v) { fTitulo = v; }
    QString Observacao() const { return fObservacao; }
    void setObservacao(const QString& v) { fObservacao = v; }
    QDate Data() const { return fData; }
    void setData(const QDate& v) { fData = v; }
    // Vazio até SQL_PegaArquivo.
    const QByteArray& Arquivo() const { return fArquivo; }
    TUsuario* Usuario() const { return fUsuario.get(); }

    // Registro novo (sem identificador): ganha a chave e o conteúdo lido do disco, se o
    // arquivo ainda existir; com o conteúdo já adiantado, completa os dados da linha
    // pendente e tira a marca. Registro já gravado: só os dados descritivos.
    // Lança EArquivoAnexo sem gravar nada quando o arquivo existe e não pode ser guardado.
    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    // As ligações com donos saem junto, em cascata.
    void SQL_Delete();
    // Sem o conteúdo.
    void SQL_PegaDados();
    // Conteúdo guardado; um conteúdo vazio ou ausente deixa o que já estava na memória.
    void SQL_PegaArquivo();
    // Lê o conteúdo da base e o grava em caminho, substituindo o que houver lá; sem
    // conteúdo guardado, grava o que estiver na memória (SQL_PegaArquivo).
    // Lança EGravacaoArquivo quando não consegue gravar; o arquivo que estava lá fica.
    void exportar(const QString& caminho);

    // Conteúdo adiantado (TConteudoArquivo): o disco já foi para a base, na linha
    // pendente de chave id; SQL_Insert a completa. Depois da transação, ou ela gravou
    // (confirmarAdiantamento) ou o registro volta a ser novo (desfazerAdiantamento).
    QString idAdiantado() const { return fIdAdiantado; }
    void adiantou(const QString& id) { fIdAdiantado = id; }
    void confirmarAdiantamento() { fIdAdiantado.clear(); }
    void desfazerAdiantamento();

    // Em pedaços, numa conexão qualquer (a de uma thread de trabalho): o arquivo do disco
    // em caminho vai como anexo pendente de chave id / o conteúdo guardado do anexo id vai
    // para caminho, inteiro ou nada (gravado ao lado e trocado no fim). false quando
    // cancelado pelo andamento. Lançam EArquivoAnexo / EGravacaoArquivo.
    static bool adiantarConteudo(const QSqlDatabase& base, const QString& id, const QString& caminho,
                                 TAndamento& andamento);
    static bool exportarConteudo(const QSqlDatabase& base, const QString& id, const QString& caminho,
                                 TAndamento& andamento);

    // Copia tudo menos o conteúdo.
    void Assign(const TTipoBase& Source) override;

private:
    // Conteúdo do disco para a primeira gravação; vazio e false quando o arquivo sumiu.
    bool lerDoDisco(QByteArray& conteudo) const;
    // Lança EArquivoAnexo quando o arquivo existe mas não pode ser guardado.
    static void conferirGuardavel(const QString& caminho, const QFileInfo& info);
    void gravar(const QString& id, const QByteArray* conteudo);

    QString fNome;
    QString fTitulo;
    QString fObservacao;
    QDate fData;
    QByteArray fArquivo;
    std::unique_ptr<TUsuario> fUsuario;
    QString fIdAdiantado;
};
