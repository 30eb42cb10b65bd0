#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TConsulta;

// Do mais forte ao mais fraco: a ordem em que os parecidos aparecem.
enum class TMotivoDuplicidade { Documento = 0, Email = 1, Telefone = 2, Nome = 3 };

// O que identifica um contato, na forma em que a tela ou a importação o tem.
struct TDadosDuplicidade {
    QString idPessoa;  // o próprio contato nunca é candidato; vazio quando ainda não existe
    QString nome;
    QList<QPair<QString, QString>> documentos;  // (identificador do tipo, valor)
    QStringList emails;
    QList<QPair<QString, QString>> telefones;   // (DDD, número), com ou sem máscara
};

struct TContatoParecido {
    QString idPessoa;
    QString nome;
    TMotivoDuplicidade motivoMaisForte = TMotivoDuplicidade::Nome;
    QStringList motivos;  // "mesmo CPF 529.982.247-25", "mesmo nome"...
};

struct TGrupoDuplicados {
    QList<TContatoParecido> contatos;  // em ordem de nome; os motivos ficam no grupo
    TMotivoDuplicidade motivoMaisForte = TMotivoDuplicidade::Nome;
    QStringList motivos;
};

// Contatos parecidos com um contato, entre os visíveis à conta (os dela e os não
// privados de outras): mesmo documento, mesmo e-mail, mesmos dígitos de telefone ou
// mesmo nome sem contar maiúsculas, acentos e brancos repetidos. Cada comparação vai
// por um índice da base; para muitos contatos de uma vez, TIndiceDuplicados.
class TBuscaDuplicados {
public:
    TBuscaDuplicados(TConsulta& consulta, const QString& idUsuario);

    // Os parecidos com um contato, do motivo mais forte ao mais fraco.
    QList<TContatoParecido> parecidos(const TDadosDuplicidade& dados);

    // Os dígitos do DDD e do número juntos, sem os zeros da frente nem o 55 do país:
    // "(11)98765-4321", "011 98765 4321" e "+55 11 98765-4321" dão a mesma chave.
    static QString chaveTelefone(const QString& dd, const QString& numero);
    // A mesma chave calculada pelo banco para o telefone de apelido dado.
    static QString sqlChaveTelefone(const QString& apelido);
    static QString textoMotivo(TMotivoDuplicidade motivo, const QString& tipo, const QString& valor);
    // "Já existe um contato parecido: …" com o primeiro parecido, como o editor e a importação avisam.
    static QString textoAviso(const QList<TContatoParecido>& parecidos);

private:
    struct Achado {
        QString idPessoa;
        QString nome;
        QString motivo;
        TMotivoDuplicidade forca;
    };
    void abrirVisiveis(const QString& sql);
    QList<Achado> lerAchados(TMotivoDuplicidade forca);

    TConsulta& fConsulta;
    QString fIdUsuario;
};
