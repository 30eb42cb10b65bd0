#include "util/TRtfLeitor.h"

#include "util/TConversorRtf.h"
#include "util/TVocabularioRtf.h"

#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// 1638 pontos, o maior tamanho que o Word aceita.
constexpr int kMaiorTamanhoEmMeiosPontos = 3276;
const char* const kPaginaPadrao = "windows-1252";

const QHash<QByteArray, Qt::Alignment>& palavrasDeAlinhamento()
{
    static const QHash<QByteArray, Qt::Alignment> alinhamentos = {
        {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight},
        {"qj", Qt::AlignJustify}, {"qd", Qt::AlignJustify}};
    return alinhamentos;
}

// O Word grava outros traços de sublinhado; o editor só tem um.
const QSet<QByteArray>& palavrasDeSublinhado()
{
    static const QSet<QByteArray> palavras = {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb",
                                              "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
                                              "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave",
                                              "ulw", "ulwave"};
    return palavras;
}

// \b, \b1 ligam; \b0 desliga.
bool ligado(bool temParametro, int parametro)
{
    return !temParametro || parametro != 0;
}

// Argumentos de um campo como o Word os separa: por espaços, com aspas agrupando
// e \" e \\ escapados dentro delas.
QStringList argumentosDeCampo(const QString& instrucao)
{
    QStringList argumentos;
    QString atual;
    bool temArgumento = false;
    bool entreAspas = false;
    for (int i = 0; i < instrucao.size(); ++i) {
        const QChar c = instrucao.at(i);
        if (entreAspas) {
            const bool escape = c == u'\\' && i + 1 < instrucao.size()
                                && (instrucao.at(i + 1) == u'"' || instrucao.at(i + 1) == u'\\');
            if (escape)
                atual += instrucao.at(++i);
            else if (c == u'"')
                entreAspas = false;
            else
                atual += c;
        } else if (c == u'"') {
            entreAspas = true;
            temArgumento = true;
        } else if (c.isSpace()) {
            if (temArgumento)
                argumentos.append(atual);
            atual.clear();
            temArgumento = false;
        } else {
            atual += c;
            temArgumento = true;
        }
    }
    if (temArgumento)
        argumentos.append(atual);
    return argumentos;
}

// HYPERLINK "endereço" ou HYPERLINK \l "marcador"; outros campos não são links.
QString destinoDoLink(const QString& instrucao)
{
    const QStringList argumentos = argumentosDeCampo(instrucao);
    if (argumentos.size() < 2 || argumentos.at(0).compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0)
        return QString();
    if (argumentos.at(1) == QLatin1String("\\l"))
        return argumentos.size() > 2 ? QLatin1Char('#') + argumentos.at(2) : QString();
    return argumentos.at(1);
}

// Uma barra antes da quebra de linha do arquivo vale um \par.
TLexicoRtf::Palavra palavraPar()
{
    TLexicoRtf::Palavra par;
    par.nome = "par";
    return par;
}

} // namespace

bool TRtfLeitor::Caractere::operator==(const Caractere& outro) const
{
    return fonte == outro.fonte && meiosPontos == outro.meiosPontos && negrito == outro.negrito
           && italico == outro.italico && sublinhado == outro.sublinhado && riscado == outro.riscado
           && cor == outro.cor && link == outro.link;
}

void TRtfLeitor::ler(const QByteArray& conteudo, QTextDocument* documento)
{
    if (!conteudo.startsWith("{\\rtf")) {
        // Mesma leitura de texto simples que a listagem e a pesquisa usam.
        documento->setPlainText(TConversorRtf::textoPlano(conteudo));
        return;
    }
    TRtfLeitor leitor;
    TLexicoRtf::percorrer(conteudo, leitor);
    leitor.terminarDocumento();
    leitor.preencher(documento);
}

TRtfLeitor::TRtfLeitor()
    : fDecodificador(kPaginaPadrao)
    , fParagrafos(1)
{
}

void TRtfLeitor::abrirGrupo()
{
    fEstado.asterisco = false;
    fPilha.push_back(fEstado);
}

void TRtfLeitor::fecharGrupo()
{
    // Há tabelas de fontes sem o ; depois do nome.
    if (fEstado.destino == Destino::Fontes)
        guardarFonte();
    fEstado = fPilha.takeLast();
}

void TRtfLeitor::receberPalavra(const TLexicoRtf::Palavra& palavra)
{
    if (fEstado.destino == Destino::Ignorado)
        return;
    if (fEstado.asterisco) {
        fEstado.asterisco = false;
        // O único destino opcional que nos interessa é a instrução de um campo.
        if (palavra.nome != "fldinst") {
            fEstado.destino = Destino::Ignorado;
            return;
        }
    }
    // O \uN vale em qualquer destino: nomes de fonte e instruções de campo também o usam.
    if (palavra.unicode) {
        receberTexto(QString(*palavra.unicode));
    } else if (aplicarDestino(palavra.nome)) {
        return;
    } else if (fEstado.destino == Destino::Fontes) {
        if (palavra.nome == "f" && palavra.temParametro) {
            guardarFonte();
            fFonteEmLeitura = palavra.parametro;
        }
    } else if (fEstado.destino == Destino::Cores) {
        aplicarNaTabelaDeCores(palavra.nome, palavra.parametro);
    } else if (fEstado.destino == Destino::Texto) {
        aplicarNoTexto(palavra.nome, palavra.temParametro, palavra.parametro);
    }
}

void TRtfLeitor::receberSimbolo(char simbolo)
{
    if (simbolo == '*')
        fEstado.asterisco = true;
    else if (simbolo == '\r' || simbolo == '\n')
        receberPalavra(palavraPar());
    else if (const auto caractere = TVocabularioRtf::caractereDoSimbolo(simbolo))
        receberTexto(QString(*caractere));
}

bool TRtfLeitor::aplicarDestino(const QByteArray& palavra)
{
    if (palavra == "fonttbl") {
        fEstado.destino = Destino::Fontes;
    } else if (palavra == "colortbl") {
        fEstado.destino = Destino::Cores;
    } else if (palavra == "field") {
        fInstrucaoDeCampo.clear();
    } else if (palavra == "fldinst") {
        fEstado.destino = Destino::InstrucaoDeCampo;
    } else if (palavra == "fldrslt") {
        // O resultado do campo é o texto visível; a instrução já foi lida antes dele.
        fEstado.destino = Destino::Texto;
        fEstado.caractere.link = destinoDoLink(fInstrucaoDeCampo);
    } else if (TVocabularioRtf::destinoSemTexto(palavra)) {
        fEstado.destino = Destino::Ignorado;
    } else {
        return false;
    }
    return true;
}

void TRtfLeitor::aplicarNoTexto(const QByteArray& palavra, bool temParametro, int parametro)
{
    Caractere& caractere = fEstado.caractere;
    if (palavra == "par" || palavra == "sect") {
        terminarParagrafo();
    } else if (const auto gravado = TVocabularioRtf::caractereDaPalavra(palavra)) {
        receberTexto(QString(*gravado));
    } else if (palavra == "pard") {
        fEstado.alinhamento = Qt::AlignLeft;
    } else if (palavrasDeAlinhamento().contains(palavra)) {
        fEstado.alinhamento = palavrasDeAlinhamento().value(palavra);
    } else if (palavra == "plain") {
        // O link vem do campo em volta, não da formatação.
        Caractere padrao;
        padrao.fonte = fFontePadrao;
        padrao.link = caractere.link;
        caractere = padrao;
    } else if (palavra == "deff" && temParametro) {
        fFontePadrao = parametro;
        caractere.fonte = parametro;
    } else if (palavra == "ansicpg" && temParametro) {
        // Página que o Qt não conhece é lida como a do Windows ocidental.
        fDecodificador = QStringDecoder(("windows-" + QByteArray::number(parametro)).constData());
        if (!fDecodificador.isValid())
            fDecodificador = QStringDecoder(kPaginaPadrao);
    } else if (palavra == "f" && temParametro) {
        caractere.fonte = parametro;
    } else if (palavra == "fs" && temParametro) {
        caractere.meiosPontos = parametro > 0 ? std::min(parametro, kMaiorTamanhoEmMeiosPontos) : 0;
    } else if (palavra == "b") {
        caractere.negrito = ligado(temParametro, parametro);
    } else if (palavra == "i") {
        caractere.italico = ligado(temParametro, parametro);
    } else if (palavra == "strike" || palavra == "striked") {
        caractere.riscado = ligado(temParametro, parametro);
    } else if (palavrasDeSublinhado().contains(palavra)) {
        caractere.sublinhado = ligado(temParametro, parametro);
    } else if (palavra == "ulnone") {
        caractere.sublinhado = false;
    } else if (palavra == "cf" && temParametro) {
        caractere.cor = std::max(parametro, 0);
    }
}

void TRtfLeitor::aplicarNaTabelaDeCores(const QByteArray& palavra, int parametro)
{
    if (palavra != "red" && palavra != "green" && palavra != "blue")
        return;
    const int componente = std::clamp(parametro, 0, 255);
    if (!fCorEmLeitura.isValid())
        fCorEmLeitura = QColor(0, 0, 0);
    if (palavra == "red")
        fCorEmLeitura.setRed(componente);
    else if (palavra == "green")
        fCorEmLeitura.setGreen(componente);
    else
        fCorEmLeitura.setBlue(componente);
}

// O decodificador guarda o começo de um caractere de vários bytes até chegar o resto.
void TRtfLeitor::receberBytes(QByteArrayView bytes)
{
    if (fEstado.destino != Destino::Ignorado)
        receberTexto(fDecodificador(bytes));
}

void TRtfLeitor::receberTexto(const QString& texto)
{
    switch (fEstado.destino) {
    case Destino::Texto: {
        if (texto.isEmpty())
            return;
        QVector<Trecho>& trechos = fParagrafos.last().trechos;
        if (!trechos.isEmpty() && trechos.last().caractere == fEstado.caractere)
            trechos.last().texto += texto;
        else
            trechos.append({texto, fEstado.caractere});
        fTerminaEmParagrafo = false;
        break;
    }
    case Destino::Fontes:
        for (const QChar c : texto) {
            if (c == u';')
                guardarFonte();
            else
                fNomeDaFonte += c;
        }
        break;
    case Destino::Cores:
        for (const QChar c : texto) {
            if (c == u';')
                guardarCor();
        }
        break;
    case Destino::InstrucaoDeCampo:
        fInstrucaoDeCampo += texto;
        break;
    case Destino::Ignorado:
        break;
    }
}

void TRtfLeitor::guardarFonte()
{
    const QString nome = fNomeDaFonte.trimmed();
    fNomeDaFonte.clear();
    if (fFonteEmLeitura >= 0 && !nome.isEmpty())
        fFontes.insert(fFonteEmLeitura, nome);
}

// Entrada sem \red, \green e \blue é a cor automática, como a primeira da tabela.
void TRtfLeitor::guardarCor()
{
    fCores.append(fCorEmLeitura);
    fCorEmLeitura = QColor();
}

// A formatação do parágrafo é a que vale quando ele termina.
void TRtfLeitor::terminarParagrafo()
{
    fParagrafos.last().alinhamento = fEstado.alinhamento;
    fParagrafos.append(Paragrafo());
    fTerminaEmParagrafo = true;
}

// Como no WordPad e em TConversorRtf, o \par final fecha o último parágrafo, não abre outro.
void TRtfLeitor::terminarDocumento()
{
    if (fTerminaEmParagrafo)
        fParagrafos.removeLast();
    else
        fParagrafos.last().alinhamento = fEstado.alinhamento;
}

void TRtfLeitor::preencher(QTextDocument* documento) const
{
    documento->clear();
    QTextCursor cursor(documento);
    cursor.beginEditBlock();
    for (int i = 0; i < fParagrafos.size(); ++i) {
        QTextBlockFormat bloco;
        bloco.setAlignment(fParagrafos.at(i).alinhamento);
        if (i == 0)
            cursor.setBlockFormat(bloco);
        else
            cursor.insertBlock(bloco, QTextCharFormat());
        for (const Trecho& trecho : fParagrafos.at(i).trechos)
            cursor.insertText(trecho.texto, formato(trecho.caractere));
    }
    cursor.endEditBlock();
}

// Só o que difere do padrão entra no formato: trechos sem fonte ou tamanho seguem o documento.
QTextCharFormat TRtfLeitor::formato(const Caractere& caractere) const
{
    QTextCharFormat formato;
    const QString familia = fFontes.value(caractere.fonte);
    if (!familia.isEmpty())
        formato.setFontFamilies({familia});
    if (caractere.meiosPontos > 0)
        formato.setFontPointSize(caractere.meiosPontos / 2.0);
    if (caractere.negrito)
        formato.setFontWeight(QFont::Bold);
    if (caractere.italico)
        formato.setFontItalic(true);
    if (caractere.sublinhado)
        formato.setFontUnderline(true);
    if (caractere.riscado)
        formato.setFontStrikeOut(true);
    const QColor cor = fCores.value(caractere.cor);
    if (cor.isValid())
        formato.setForeground(cor);
    if (!caractere.link.isEmpty()) {
        formato.setAnchor(true);
        formato.setAnchorHref(caractere.link);
    }
    return formato;
}
