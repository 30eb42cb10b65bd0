#pragma once
#include <QString>
#include <QStringList>

// Mensagens do início quando a base não abre ou não serve: a mensagem do modo (servidor
// ou arquivo embarcado) com os parâmetros sem a senha, e o motivo do Firebird em
// português para as causas comuns.
class TMensagemConexao {
public:
    TMensagemConexao() = delete;

    // "Erro ao conectar-se ao servidor!" no modo servidor; no embarcado, o arquivo da base.
    static QString falha(bool embarcado, const QStringList& parametrosParaExibir, const QString& erroFirebird);
    // O motivo em português, seguido do texto do Firebird; só o texto dele quando a causa
    // não é uma das conhecidas.
    static QString motivo(bool embarcado, const QString& erroFirebird);
    // O servidor aceitou a conexão mas não respondeu dentro do prazo.
    static QString semResposta(const QStringList& parametrosParaExibir, int segundos);
    // A base abriu, mas não tem as tabelas do Tramelo.
};
