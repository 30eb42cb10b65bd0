#pragma once
#include "model/TBuscaDuplicados.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TConsulta;

// O que identifica cada contato visível à conta (documentos, e-mails, telefones e o
// nome), lido da base de uma vez e comparado na memória. Serve a quem olha muitos
// contatos de uma vez: os grupos da base inteira e cada linha de uma importação. Os
// valores são comparados na mesma forma da busca de um contato só (TBuscaDuplicados).
// E-mails e telefones vêm por outra conexão: só o que já foi confirmado entra; o que a
// transação em curso grava depois entra por registrar().
class TIndiceDuplicados {
public:
    TIndiceDuplicados(TConsulta& consulta, const QString& idUsuario);

    // Os contatos já indexados parecidos com estes dados, do motivo mais forte ao mais fraco.
    QList<TContatoParecido> procurar(const TDadosDuplicidade& dados) const;
    // Um contato gravado depois da leitura (a linha anterior de um arquivo importado).
    void registrar(const TDadosDuplicidade& dados);
    // Contatos ligados por qualquer motivo ficam juntos; os de motivo mais forte primeiro.
    QList<TGrupoDuplicados> grupos() const;

    // O valor na forma comparada; vazio quando não pode ligar ninguém.
    static QString valorComparado(TMotivoDuplicidade forca, const QString& tipo, const QString& valor);

private:
    struct Valor {
        int contato;
        TMotivoDuplicidade forca;
        QString tipo;   // o que o motivo mostra: o tipo do documento, o DDD
        QString valor;
        QString motivo() const { return TBuscaDuplicados::textoMotivo(forca, tipo, valor); }
    };
    int contato(const QString& idPessoa, const QString& nome);
    void acrescentarDoContato(const QString& idPessoa, TMotivoDuplicidade forca, const QString& grupo,
                              const QString& tipo, const QString& valor);
    void acrescentar(int contato, TMotivoDuplicidade forca, const QString& grupo, const QString& tipo,
                     const QString& valor);
    static QString chave(TMotivoDuplicidade forca, const QString& grupo, const QString& comparado);
    // Os valores de mesma chave, do último ao primeiro acrescentado.
    template<typename F> void paraCadaValor(const QString& chave, F&& f) const
    {
        for (int i = fUltimoDaChave.value(chave, -1); i >= 0; i = fAnteriorDeMesmaChave[i])
            f(i);
    }

    QStringList fIds;
    QStringList fNomes;
    QHash<QString, int> fContatoDoId;
    std::vector<Valor> fValores;
    std::vector<int> fAnteriorDeMesmaChave;
    QHash<QString, int> fUltimoDaChave;
    QHash<QString, QString> fNomeDoTipoDocumento;  // o que o motivo mostra de um documento registrado
};
