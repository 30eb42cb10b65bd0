#include "export/TPlanilhaXls.h"

#include "export/TRegistroBiff.h"
#include "export/TValorCelula.h"
#include "util/EGravacaoArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

// O glib usa "signals" como nome de campo, que o Qt define como macro.
#pragma push_macro("signals")
#undef signals
#include <gsf/gsf.h>
#pragma pop_macro("signals")

#include <cerrno>

namespace {
// Limites do BIFF8: passar deles gera arquivo que nenhum leitor abre.
constexpr int LimiteLinhas = 65536;
constexpr int LimiteColunas = 256;
constexpr int LimiteTextoCelula = 32767;
constexpr int LimiteNomeFolha = 31;

enum TipoRegistro : quint16 {
    Bof = 0x0809,
    Eof = 0x000A,
    Codepage = 0x0042,
    Window1 = 0x003D,
    Font = 0x0031,
    Format = 0x041E,
    Xf = 0x00E0,
    Style = 0x0293,
    Boundsheet = 0x0085,
    Sst = 0x00FC,
    Continue = 0x003C,
    Dimensions = 0x0200,
    Window2 = 0x023E,
    LabelSst = 0x00FD,
    Number = 0x0203,
};

constexpr quint16 BofGlobais = 0x0005;
constexpr quint16 BofFolha = 0x0010;
constexpr quint16 CodepageUtf16 = 1200;
// Os 15 primeiros XF são de estilo, exigidos pelo Excel; as células usam o seguinte.
constexpr int QuantidadeXfEstilo = 15;
constexpr quint16 XfCelula = QuantidadeXfEstilo;
constexpr quint16 XfDinheiro = XfCelula + 1;
constexpr quint16 XfData = XfCelula + 2;
constexpr quint16 XfDataHora = XfCelula + 3;

// Formatos próprios começam no índice 164; os anteriores são os embutidos.
struct FormatoNumero {
    quint16 indice;
    const char16_t* codigo;
};
constexpr FormatoNumero kFormatoDinheiro{164, u"\"R$ \"#,##0.00"};
constexpr FormatoNumero kFormatoData{165, u"dd/mm/yyyy"};
constexpr FormatoNumero kFormatoDataHora{166, u"dd/mm/yyyy hh:mm"};

QString cortado(const QString& texto, int limite)
{
    if (texto.size() <= limite)
        return texto;
    // Não separa um par substituto: meio caractere viraria lixo na leitura.
    return texto.left(texto.at(limite - 1).isHighSurrogate() ? limite - 1 : limite);
}

QString nomeFolhaValido(const QString& nome)
{
    QString valido = nome;
    for (QChar& c : valido)
        if (QStringLiteral(":\\/?*[]").contains(c))
            c = u'_';
    valido = cortado(valido, LimiteNomeFolha);
    // O Excel também recusa nome de folha que começa ou termina com apóstrofo.
    if (valido.startsWith(u'\''))
        valido[0] = u'_';
    if (valido.endsWith(u'\''))
        valido[valido.size() - 1] = u'_';
    return valido.isEmpty() ? QStringLiteral("Tramelo") : valido;
}

void validarLimites(const QString& arquivo, const QList<QStringList>& linhas)
{
    if (linhas.size() > LimiteLinhas)
        throw EGravacaoArquivo(arquivo, QString("a planilha passa do limite de %1 linhas do formato .xls").arg(LimiteLinhas));
    for (const QStringList& linha : linhas)
        if (linha.size() > LimiteColunas)
            throw EGravacaoArquivo(arquivo, QString("a planilha passa do limite de %1 colunas do formato .xls").arg(LimiteColunas));
}

QByteArray bof(quint16 tipoSubfluxo)
{
    return TRegistroBiff(Bof).u16(0x0600).u16(tipoSubfluxo).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).serializado();
}

QByteArray eof()
{
    return TRegistroBiff(Eof).serializado();
}

QByteArray janelaLivro()
{
    return TRegistroBiff(Window1)
        .u16(0x01E0).u16(0x005A).u16(0x3FCF).u16(0x2A4E)  // posição e tamanho da janela
        .u16(0x0038)                                      // barras de rolagem e abas visíveis
        .u16(0).u16(0).u16(1)                             // folha ativa, primeira aba, abas selecionadas
        .u16(0x0258)                                      // largura da área das abas
        .serializado();
}

QByteArray fonte()
{
    return TRegistroBiff(Font)
        .u16(200)     // 10 pontos, em vigésimos de ponto
        .u16(0)       // sem itálico nem tachado
        .u16(0x7FFF)  // cor automática
        .u16(400)     // peso normal
        .u16(0).u8(0).u8(0).u8(0).u8(0)
        .textoCurto(QStringLiteral("Arial"))
        .serializado();
}

QByteArray xf(bool deEstilo, quint8 atributosProprios, quint16 formato = 0)
{
    return TRegistroBiff(Xf)
        .u16(0).u16(formato)               // fonte 0 e o formato de número
        .u16(deEstilo ? 0xFFF5 : 0x0001)   // bloqueado; estilo sem pai, ou célula filha do XF 0
        .u8(deEstilo ? 0x20 : 0x28)        // alinhado embaixo; na célula, com quebra de linha
        .u8(0).u8(0)
        .u8(atributosProprios)
        .u32(0).u32(0)                     // sem bordas
        .u16(0x20C0)                       // cores padrão de fundo e de padrão
        .serializado();
}

// Fontes, XF e o estilo "Normal" que o Excel e o LibreOffice exigem para abrir o arquivo.
QByteArray formatacao()
{
    QByteArray registros;
    // O índice de fonte 4 não existe no formato: cinco registros ocupam os índices 0 a 3 e 5.
    for (int i = 0; i < 5; ++i)
        registros += fonte();
    registros += xf(true, 0x00);
    for (int i = 1; i < QuantidadeXfEstilo; ++i)
        registros += xf(true, 0xF4);
    for (const FormatoNumero& formato : {kFormatoDinheiro, kFormatoData, kFormatoDataHora}) {
        const QString codigo = QString::fromUtf16(formato.codigo);
        registros += TRegistroBiff(Format).u16(formato.indice).u16(quint16(codigo.size())).u8(0)
                         .bytes(TRegistroBiff::caracteres(codigo, true)).serializado();
    }
    registros += xf(false, 0x10);  // a quebra de linha difere do estilo pai
    // Células de número: o formato também difere do estilo pai.
    registros += xf(false, 0x14, kFormatoDinheiro.indice);
    registros += xf(false, 0x14, kFormatoData.indice);
    registros += xf(false, 0x14, kFormatoDataHora.indice);
    registros += TRegistroBiff(Style).u16(0x8000).u8(0).u8(0xFF).serializado();
    return registros;
}

void iniciarContinuacao(QByteArray& registros, TRegistroBiff& atual)
{
    registros += atual.serializado();
    atual = TRegistroBiff(Continue);
}

// Texto da tabela de textos; o que não cabe no registro atual segue em CONTINUE.
void anexarTexto(QByteArray& registros, TRegistroBiff& atual, const QString& texto)
{
    const bool compacto = TRegistroBiff::cabeEmLatin1(texto);
    const int largura = compacto ? 1 : 2;
    // O cabeçalho não se divide entre registros: vai junto com ao menos um caractere.
    if (atual.espacoLivre() < 3 + largura)
        iniciarContinuacao(registros, atual);
    atual.u16(quint16(texto.size())).u8(TRegistroBiff::opcoesTexto(compacto));
    const QByteArray caracteres = TRegistroBiff::caracteres(texto, compacto);
    qsizetype gravados = 0;
    for (;;) {
        const qsizetype parte = qMin<qsizetype>(atual.espacoLivre() / largura * largura, caracteres.size() - gravados);
        atual.bytes(caracteres.mid(gravados, parte));
        gravados += parte;
        if (gravados == caracteres.size())
            return;
        iniciarContinuacao(registros, atual);
        // Cada continuação repete o byte de opções antes dos caracteres que faltam.
        atual.u8(TRegistroBiff::opcoesTexto(compacto));
    }
}

QString motivoDaFalha(const GError* erro)
{
    // O gsf informa o errno da falha como código do erro.
    switch (erro ? erro->code : 0) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("a pasta de destino não existe");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("sem permissão para gravar na pasta de destino");
    case ENOSPC:
        return QStringLiteral("o disco está cheio");
    }
    const QString detalhe = erro ? QString::fromUtf8(erro->message) : QStringLiteral("erro desconhecido");
    return QStringLiteral("o sistema recusou a gravação (%1)").arg(detalhe);
}

// O gsf_output_stdio grava num temporário da mesma pasta e só o renomeia sobre o destino
// ao fechar sem erro: uma falha no meio não estraga o arquivo que já existia.
void gravarContainerOle(const QString& arquivo, const QByteArray& workbook)
{
    [[maybe_unused]] static const bool gsfIniciada = (gsf_init(), true);
    if (QFileInfo(arquivo).isDir())
        throw EGravacaoArquivo(arquivo, QStringLiteral("o destino é uma pasta"));

    GError* erro = nullptr;
    GsfOutput* disco = gsf_output_stdio_new(QFile::encodeName(arquivo).constData(), &erro);
    if (!disco) {
        const QString motivo = motivoDaFalha(erro);
        g_error_free(erro);
        throw EGravacaoArquivo(arquivo, motivo);
    }
    GsfOutfile* ole = gsf_outfile_msole_new(disco);
    GsfOutput* fluxo = gsf_outfile_new_child(ole, "Workbook", FALSE);
    bool gravou = gsf_output_write(fluxo, size_t(workbook.size()), reinterpret_cast<const guint8*>(workbook.constData()));
    gravou = gsf_output_close(fluxo) && gravou;
    // Erro marcado antes de fechar faz o gsf descartar o temporário.
    if (!gravou && !gsf_output_error(disco))
        gsf_output_set_error(disco, 0, "falha ao gravar o fluxo Workbook");
    gravou = gsf_output_close(GSF_OUTPUT(ole)) && gravou && !gsf_output_error(disco);
    const QString motivo = gravou ? QString() : motivoDaFalha(gsf_output_error(disco));
    g_object_unref(fluxo);
    g_object_unref(ole);
    g_object_unref(disco);
    if (!gravou)
        throw EGravacaoArquivo(arquivo, motivo);
}
}

void TPlanilhaXls::gravar(const QString& arquivo, const QString& nomeFolha, const QList<QStringList>& linhas)
{
    validarLimites(arquivo, linhas);
    gravarContainerOle(arquivo, TPlanilhaXls(linhas).fluxoWorkbook(nomeFolhaValido(nomeFolha)));
}

TPlanilhaXls::TPlanilhaXls(const QList<QStringList>& linhas)
{
    QHash<QString, quint32> indices;
    for (int l = 0; l < linhas.size(); ++l) {
        for (int c = 0; c < linhas[l].size(); ++c) {
            const QString texto = cortado(linhas[l][c], LimiteTextoCelula);
            if (texto.isEmpty())
                continue;
            fLinhasUsadas = qMax(fLinhasUsadas, l + 1);
            fColunasUsadas = qMax(fColunasUsadas, c + 1);
            const TValorCelula valor = TValorCelula::deTexto(texto);
            if (valor.tipo != TValorCelula::Texto) {
                fNumeros.append({quint16(l), quint16(c), valor});
                continue;
            }
            auto indice = indices.constFind(texto);
            if (indice == indices.constEnd()) {
                indice = indices.insert(texto, quint32(fTextos.size()));
                fTextos.append(texto);
            }
            fCelulas.append({quint16(l), quint16(c), *indice});
        }
    }
}

QByteArray TPlanilhaXls::fluxoWorkbook(const QString& nomeFolha) const
{
    qsizetype campoPosicaoFolha = 0;
    QByteArray fluxo = globais(nomeFolha, campoPosicaoFolha);
    // A folha começa logo depois dos registros globais.
    qToLittleEndian(quint32(fluxo.size()), fluxo.data() + campoPosicaoFolha);
    return fluxo + folha();
}

QByteArray TPlanilhaXls::globais(const QString& nomeFolha, qsizetype& campoPosicaoFolha) const
{
    QByteArray registros = bof(BofGlobais);
    registros += TRegistroBiff(Codepage).u16(CodepageUtf16).serializado();
    registros += janelaLivro();
    registros += formatacao();
    campoPosicaoFolha = registros.size() + 4;  // depois do tipo e do tamanho do BOUNDSHEET
    registros += TRegistroBiff(Boundsheet).u32(0).u8(0).u8(0).textoCurto(nomeFolha).serializado();
    registros += tabelaTextos();
    return registros + eof();
}

QByteArray TPlanilhaXls::tabelaTextos() const
{
    QByteArray registros;
    TRegistroBiff atual(Sst);
    atual.u32(quint32(fCelulas.size())).u32(quint32(fTextos.size()));
    for (const QString& texto : fTextos)
        anexarTexto(registros, atual, texto);
    return registros + atual.serializado();
}

quint16 TPlanilhaXls::xfDoNumero(int tipo)
{
    switch (tipo) {
    case TValorCelula::Dinheiro:
        return XfDinheiro;
    case TValorCelula::Data:
        return XfData;
    case TValorCelula::DataHora:
        return XfDataHora;
    default:
        return XfCelula;
    }
}

QByteArray TPlanilhaXls::folha() const
{
    QByteArray registros = bof(BofFolha);
    registros += TRegistroBiff(Dimensions)
                     .u32(0).u32(quint32(fLinhasUsadas))
                     .u16(0).u16(quint16(fColunasUsadas))
                     .u16(0)
                     .serializado();
    registros += TRegistroBiff(Window2)
                     .u16(0x06B6)       // grade, cabeçalhos, zeros e folha selecionada
                     .u16(0).u16(0)     // primeira linha e coluna visíveis
                     .u16(0x40).u16(0)  // cor automática da grade
                     .u16(0).u16(0).u32(0)
                     .serializado();
    for (const Celula& c : fCelulas)
        registros += TRegistroBiff(LabelSst).u16(c.linha).u16(c.coluna).u16(XfCelula).u32(c.indiceTexto).serializado();
    for (const CelulaNumero& c : fNumeros)
        registros += TRegistroBiff(Number).u16(c.linha).u16(c.coluna).u16(xfDoNumero(c.valor.tipo)).f64(c.valor.numero)
                         .serializado();
    return registros + eof();
}
