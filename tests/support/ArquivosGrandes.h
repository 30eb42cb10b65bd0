#pragma once
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

// Arquivos grandes dos testes de anexos, gerados e comparados em pedaços (o teste não
// segura 100 MB na memória), e o pico de memória do processo, para ver quem carregou
// um conteúdo inteiro.
namespace ArquivosGrandes {

constexpr qint64 kMB = 1024 * 1024;
// Sob o AddressSanitizer, os blocos liberados ficam em quarentena (até 256 MB) e entram
// no pico: ali a medida só pega quem segura o arquivo várias vezes; a compilação comum
// confere o limite de verdade.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kQuarentenaSanitizador = 256 * kMB;
#else
constexpr qint64 kQuarentenaSanitizador = 0;
#endif

// Bytes aleatórios; false quando não gravou.
inline bool gerar(const QString& caminho, qint64 tamanho, quint32 semente)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator gerador(semente);
    QByteArray pedaco(kMB, Qt::Uninitialized);
    for (qint64 feito = 0; feito < tamanho; feito += pedaco.size()) {
        pedaco.resize(int(qMin(kMB, tamanho - feito)));
        gerador.fillRange(reinterpret_cast<quint32*>(pedaco.data()), pedaco.size() / 4);
        for (qsizetype i = pedaco.size() / 4 * 4; i < pedaco.size(); ++i)
            pedaco[i] = char(gerador.bounded(256));
        if (f.write(pedaco) != pedaco.size())
            return false;
    }
    return f.flush();
}

// Como o cmp: iguais byte a byte.
inline bool iguais(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(kMB) != fb.read(kMB))
            return false;
    return true;
}

// Pico de memória residente do processo (VmHWM), em bytes.
inline qint64 pico()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// O pico volta à memória de agora (Linux: "5" em clear_refs).
inline bool zerarPico()
{
    QFile f("/proc/self/clear_refs");
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

}
