#pragma once
#include "model/TLista.h"
#include "model/TTipoBase.h"

#include <QByteArray>
#include <QDateTime>

class TCamposLinha;

// Tarefa de um negócio: hora marcada, hora do aviso derivada dela, como avisar, situação
// e o texto em RTF. O dono herdado só é copiado; o negócio fica em IdNegocio.
class TTarefasNegocio : public TTipoBaseDono {
public:
    // Identificador vazio: tarefa nova, a chave nasce na gravação.
    explicit TTarefasNegocio(const QString& pIDTarefa = QString());

    QString IdNegocio() const { return fIdNegocio; }
    void setIdNegocio(const QString& v) { fIdNegocio = v; }
    QString IdUsuario() const { return fidUsuario; }
    void setIdUsuario(const QString& v) { fidUsuario = v; }
    QDateTime DataHoraEfetiva() const { return fDataHoraEfetiva; }
    void setDataHoraEfetiva(const QDateTime& v) { fDataHoraEfetiva = v; }
    QDateTime DataHoraAviso() const { return fDataHoraAviso; }
    void setDataHoraAviso(const QDateTime& v) { fDataHoraAviso = v; }
    // Posição de "Avisar Antes": "0" na hora definida ... "5" dois dias antes.
    QString Avisado() const { return fAvisado; }
    void setAvisado(const QString& v) { fAvisado = v; }
    // "0" apenas avisar, "1" avisar e enviar e-mail, "2" apenas enviar e-mail.
    QString EnviarEmail() const { return fEnviarEmail; }
    void setEnviarEmail(const QString& v) { fEnviarEmail = v; }
    // O conteúdo inteiro do texto, em RTF.
    QByteArray Texto() const { return fTexto; }
    void setTexto(const QByteArray& v) { fTexto = v; }
    // "0" não realizado, "1" realizado, "2" pendente.
    QString Status() const { return fStatus; }
    void setStatus(const QString& v) { fStatus = v; }

    void SQL_Insert();
    void SQL_Update() { SQL_Insert(); }
    // Chave inexistente não apaga nada e não avisa.
    void SQL_Delete();
    // Sem linha com o identificador, o objeto fica como estava.
    void SQL_PegaDados();
    void Assign(const TTipoBase& Source) override;

    void lerLinha(const TCamposLinha& q);
    // "dd/mm/aa hh:mm=texto simples"
    QString textoExibicao() const;

private:
    QString fIdNegocio;
    QString fidUsuario;
    QDateTime fDataHoraEfetiva;
    QDateTime fDataHoraAviso;
    QString fAvisado;
    QString fEnviarEmail;
    QByteArray fTexto;
    QString fStatus;
};

// Tarefas de um negócio, da mais cedo para a mais tarde.
class TListaTarefasNegocio : public TLista<TTarefasNegocio> {
public:
    explicit TListaTarefasNegocio(const QString& pIdNegocio = QString())
        : idNegocio(pIdNegocio) {}

    QString idNegocio;

    TStringList& strings();
    TStringList& stringsLista();
    TTarefasNegocio* getEndereco(int Index) const { return get(Index); }
};
