#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <stdexcept>

class QIODevice;
struct TAndamento;

// Conteúdo dos anexos entre o disco e a base, em pedaços: nem a gravação nem a
// exportação seguram o arquivo inteiro na memória, e as duas param entre um pedaço e
// outro quando o andamento pede. Cada operação tem a sua transação na conexão dada.
//
// Um anexo novo vai para a base antes da transação que grava o seu dono (assim a
// janela segue respondendo enquanto o conteúdo sobe): a linha nasce só com a chave e
// o conteúdo, marcada em ARQUIVOS_PENDENTES. A gravação do dono completa os dados e
// tira a marca na mesma transação em que liga o arquivo; o que continua marcado é de
// uma gravação que não terminou, e é apagado.
// O arquivo do disco (não a base) falhou no meio da cópia; o motivo vem do sistema.
// Quem chama sabe o caminho e monta a mensagem.
class EArquivoDisco : public std::runtime_error {
public:
    explicit EArquivoDisco(const QString& motivo)
        : std::runtime_error(motivo.toStdString()) {}
    QString motivo() const { return QString::fromStdString(what()); }
};

class TConteudoArquivo {
public:
    explicit TConteudoArquivo(const QSqlDatabase& base);

    // Grava origem (do ponto em que está até o fim) como anexo pendente de chave id,
    // somando ao andamento os bytes gravados (o total é de quem chama: podem ser vários
    // anexos). false quando cancelado: nada fica na base. Lança EArquivoDisco quando a leitura falha.
    bool adiantar(const QString& id, QIODevice& origem, TAndamento& andamento);
    // Escreve em destino o conteúdo guardado do anexo id (nada quando não há conteúdo).
    // false quando cancelado. Lança EArquivoDisco quando a escrita falha.
    bool copiar(const QString& id, QIODevice& destino, TAndamento& andamento);

    // Apaga os anexos dados que ainda estão pendentes; os que a gravação do dono já
    // confirmou ficam.
    static void descartarPendentes(const QStringList& ids);
    // Apaga os pendentes de mais de um dia: de uma gravação interrompida (programa
    // morto, máquina desligada). Um dia de folga para não pegar o de outra estação
    // que está gravando agora. false quando não deu (outra estação limpando ao mesmo
    // tempo): fica para o próximo início.
    static bool apagarAbandonados(const QSqlDatabase& base);

private:
    QSqlDatabase fBase;
};
