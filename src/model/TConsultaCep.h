#pragma once
#include <QHash>
#include <QString>
#include <QUrl>
#include <optional>
#include <stdexcept>

// Falha na consulta do CEP, com a mensagem pronta para o usuário.
class EConsultaCep : public std::runtime_error {
public:
    explicit EConsultaCep(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()) {}
    QString mensagem() const { return QString::fromStdString(what()); }
};

// Uma consulta ao serviço de CEP: faz o pedido HTTP, espera a resposta sem passar do
// tempo limite e guarda o texto de cada filho do elemento raiz do XML devolvido.
// Endereço e chave embutidos valem quando TRAMELO_CEP_URL e TRAMELO_CEP_CHAVE não estão definidas.
class TConsultaCep {
public:
    static constexpr int kTempoLimitePadraoMs = 10000;

    // Bloqueia até a resposta ou o tempo limite; lança EConsultaCep.
    explicit TConsultaCep(const QString& pCEP);

    // Copia para campo o texto do último nó filho do elemento; elemento sem filhos
    // não muda o campo, elemento ausente lança EConsultaCep.
    void preencher(const QString& elemento, QString& campo) const;

    static QString urlBase();
    static QString chave();
    static QUrl endereco(const QString& pCEP);

    // Os testes encurtam a espera; o programa usa o padrão.
    static int tempoLimiteMs();
    static void setTempoLimiteMs(int ms);

private:
    static QByteArray baixar(const QUrl& url);
    void lerDocumento(const QByteArray& xml);

    // nullopt: o elemento existe mas não tem nó filho com texto.
    QHash<QString, std::optional<QString>> fFilhos;
};
