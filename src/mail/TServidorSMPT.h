#pragma once
#include <QString>

// Configuração de envio de e-mail de um usuário: servidor, login, senha, porta e
// conexão segura. Em memória a senha fica em claro; no arquivo, só embaralhada.
class TServidorSMPT {
public:
    static constexpr int kPortaPadrao = 25;

    // Nome vazio: campos vazios, porta 25, sem conexão segura.
    // Lança std::invalid_argument quando a senha gravada não é hexadecimal.
    explicit TServidorSMPT(const QString& sFileSMTP = QString());

    // Para o diálogo de configuração: uma senha gravada que não é hexadecimal fica
    // vazia e motivoSenhaVazia recebe a explicação, para que o usuário a digite de novo.
    static TServidorSMPT lerParaEditar(const QString& sFileSMTP, QString& motivoSenhaVazia);

    // Arquivo de configuração do login: raiz de dados + "Servidor_" + login + ".ini".
    static QString arquivoDoLogin(const QString& login);

    void gravar(const QString& sFileSMTP) const;

    QString Servidor() const { return _servidor; }
    QString Login() const { return _login; }
    QString Senha() const { return _senha; }
    int Porta() const { return _porta; }
    bool SSL() const { return _ssl; }

    void setServidor(const QString& valor) { _servidor = valor; }
    void setLogin(const QString& valor) { _login = valor; }
    void setSenha(const QString& valor) { _senha = valor; }
    void setPorta(int valor) { _porta = valor; }
    void setSSL(bool valor) { _ssl = valor; }

private:
    // Tudo menos a senha; devolve o texto embaralhado da senha.
    QString lerSemSenha(const QString& sFileSMTP);

    QString _servidor;
    QString _login;
    QString _senha;
    int _porta = kPortaPadrao;
    bool _ssl = false;
};
