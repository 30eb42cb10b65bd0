#include "util/TRtfLeitor.h"

#include "util/TConversorRtf.h"

#include <QSet>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Grupos além deste ficam com o estado do mais fundo: a pilha não cresce sem fim.
constexpr int kProfundidadeMaxima = 256;
// 1638 pontos, o maior tamanho que o Word aceita.
constexpr int kMaiorTamanhoEmMeiosPontos = 3276;
const char* const kPaginaPadrao = "windows-1252";

// Destinos sem texto para o editor; os marcados com \* que não conhecemos também saem.
const QSet<QByteArray>& destinosIgnorados()
{
    static const QSet<QByteArray> destinos = {
        "stylesheet", "info",     "pict",       "object",       "objdata",   "header",   "headerl",
        "headerr",    "headerf",  "footer",     "footerl",      "footerr",   "footerf",  "footnote",
        "pntext",     "pntxta",   "pntxtb",     "listtext",     "listtable", "listoverridetable",
        "revtbl",     "rsidtbl",  "xmlnstbl",   "filetbl",      "generator", "themedata",
        "colorschememapping", "latentstyles", "datastore", "pgdsctbl", "nonshppict", "shpinst",
        "annotation", "atnid",    "atnauthor",  "xe",           "tc",        "txe"};
    return destinos;
}

const QHash<QByteArray, QChar>& palavrasDeCaractere()
{
    static const QHash<QByteArray, QChar> caracteres = {
        {"tab", QChar(u'\t')},      {"line", QChar(QChar::LineSeparator)}, {"emdash", QChar(0x2014)},
        {"endash", QChar(0x2013)},  {"emspace", QChar(0x2003)},  {"enspace", QChar(0x2002)},
        {"qmspace", QChar(0x2005)}, {"bullet", QChar(0x2022)},   {"lquote", QChar(0x2018)},
        {"rquote", QChar(0x2019)},  {"ldblquote", QChar(0x201C)}, {"rdblquote", QChar(0x201D)}};
    return caracteres;
}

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

bool ehLetra(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ehDigito(char c)
{
    return c >= '0' && c <= '9';
}

int valorHexa(char c)
{
    if (ehDigito(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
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
    TRtfLeitor leitor(conteudo);
    leitor.interpretar();
    leitor.preencher(documento);
}

TRtfLeitor::TRtfLeitor(const QByteArray& rtf)
    : fRtf(rtf)
    , fDecodificador(kPaginaPadrao)
    , fParagrafos(1)
{
}

void TRtfLeitor::interpretar()
{
    while (fPosicao < fRtf.size()) {
        const char c = fRtf.at(fPosicao++);
        if (c == '{') {
            abrirGrupo();
        } else if (c == '}') {
            if (!fecharGrupo())
                break;
        } else if (c == '\\') {
            if (fPosicao >= fRtf.size())
                break;
            const char seguinte = fRtf.at(fPosicao);
            if (ehLetra(seguinte)) {
                lerPalavraDeControle();
            } else {
                ++fPosicao;
                lerSimboloDeControle(seguinte);
            }
        } else if (c != '\r' && c != '\n' && !consumirAlternativo()) {
            receberByte(c);
        }
    }
    terminarDocumento();
}

void TRtfLeitor::abrirGrupo()
{
    fAlternativosPendentes = 0;
    fEstado.asterisco = false;
    if (fPilha.size() >= kProfundidadeMaxima) {
        ++fGruposAlemDoLimite;
        return;
    }
    fPilha.push_back(fEstado);
}

// Falso quando fecha o grupo de fora: o documento acabou.
bool TRtfLeitor::fecharGrupo()
{
    fAlternativosPendentes = 0;
    if (fGruposAlemDoLimite > 0) {
        --fGruposAlemDoLimite;
        return true;
    }
    if (fPilha.size() <= 1)
        return false;
    // Há tabelas de fontes sem o ; depois do nome.
    if (fEstado.destino == Destino::Fontes)
        guardarFonte();
    fEstado = fPilha.takeLast();
    return true;
}

void TRtfLeitor::lerPalavraDeControle()
{
    const int inicio = fPosicao;
    while (fPosicao < fRtf.size() && ehLetra(fRtf.at(fPosicao)))
        ++fPosicao;
    const QByteArray palavra = fRtf.mid(inicio, fPosicao - inicio);

    bool negativo = false;
    if (fPosicao + 1 < fRtf.size() && fRtf.at(fPosicao) == '-' && ehDigito(fRtf.at(fPosicao + 1))) {
        negativo = true;
        ++fPosicao;
    }
    bool temParametro = false;
    qint64 parametro = 0;
    while (fPosicao < fRtf.size() && ehDigito(fRtf.at(fPosicao))) {
        temParametro = true;
        parametro = std::min<qint64>(parametro * 10 + (fRtf.at(fPosicao) - '0'), 0x7FFFFFFF);
        ++fPosicao;
    }
    if (negativo)
        parametro = -parametro;
    // Um espaço logo depois da palavra só a delimita.
    if (fPosicao < fRtf.size() && fRtf.at(fPosicao) == ' ')
        ++fPosicao;

    if (palavra == "bin") {
        fPosicao = static_cast<int>(std::min<qint64>(fRtf.size(), fPosicao + std::max<qint64>(parametro, 0)));
        return;
    }
    if (consumirAlternativo())
        return;
    aplicarPalavra(palavra, temParametro, static_cast<int>(parametro));
}

void TRtfLeitor::lerSimboloDeControle(char simbolo)
{
    if (simbolo == '\'') {
        lerByteEmHexa();
        return;
    }
    if (simbolo == '*') {
        fEstado.asterisco = true;
        return;
    }
    if (consumirAlternativo())
        return;
    switch (simbolo) {
    case '{':
    case '}':
    case '\\':
        receberTexto(QString(QLatin1Char(simbolo)));
        break;
    case '~':
        receberTexto(QString(QChar::Nbsp));
        break;
    case '_':
        receberTexto(QString(QChar(0x2011)));
        break;
    case '\r':
    case '\n':
        aplicarPalavra("par", false, 0);
        break;
    default: // \- (hífen opcional), \| e \: não aparecem no texto
        break;
    }
}

// Um \'h cortado some inteiro: o dígito que sobrou não é texto.
void TRtfLeitor::lerByteEmHexa()
{
    int byte = 0;
    for (int digitos = 0; digitos < 2; ++digitos) {
        const int valor = fPosicao < fRtf.size() ? valorHexa(fRtf.at(fPosicao)) : -1;
        if (valor < 0)
            return;
        byte = byte * 16 + valor;
        ++fPosicao;
    }
    if (!consumirAlternativo())
        receberByte(static_cast<char>(byte));
}

void TRtfLeitor::aplicarPalavra(const QByteArray& palavra, bool temParametro, int parametro)
{
    if (fEstado.destino == Destino::Ignorado)
        return;
    if (fEstado.asterisco) {
        fEstado.asterisco = false;
        // O único destino opcional que nos interessa é a instrução de um campo.
        if (palavra != "fldinst") {
            fEstado.destino = Destino::Ignorado;
            return;
        }
    }
    if (palavra == "uc" && temParametro) {
        fEstado.caracteresAlternativos = std::max(parametro, 0);
    } else if (palavra == "u" && temParametro) {
        // \u grava unidades UTF-16 com sinal: -3913 é 0xF0B7. Fora disso não há caractere,
        // mas o alternativo continua sendo pulado.
        if (parametro >= -32768 && parametro <= 65535)
            receberTexto(QString(QChar(static_cast<char16_t>(parametro))));
        fAlternativosPendentes = fEstado.caracteresAlternativos;
    } else if (aplicarDestino(palavra)) {
        return;
    } else if (fEstado.destino == Destino::Fontes) {
        if (palavra == "f" && temParametro) {
            guardarFonte();
            fFonteEmLeitura = parametro;
        }
    } else if (fEstado.destino == Destino::Cores) {
        aplicarNaTabelaDeCores(palavra, parametro);
    } else if (fEstado.destino == Destino::Texto) {
        aplicarNoTexto(palavra, temParametro, parametro);
    }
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
    } else if (destinosIgnorados().contains(palavra)) {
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
    } else if (palavrasDeCaractere().contains(palavra)) {
        receberTexto(QString(palavrasDeCaractere().value(palavra)));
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
void TRtfLeitor::receberByte(char byte)
{
    if (fEstado.destino != Destino::Ignorado)
        receberTexto(fDecodificador(QByteArray(1, byte)));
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

bool TRtfLeitor::consumirAlternativo()
{
    if (fAlternativosPendentes == 0)
        return false;
    --fAlternativosPendentes;
    return true;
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
