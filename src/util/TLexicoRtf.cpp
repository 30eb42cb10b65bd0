#include "util/TLexicoRtf.h"

#include <algorithm>

namespace {

constexpr qint64 kMaiorParametro = 0x7FFFFFFF;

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

// As quebras de linha do arquivo não são texto: só deixam o RTF legível.
bool ehByteDeTexto(char c)
{
    return c != '{' && c != '}' && c != '\\' && c != '\r' && c != '\n';
}

} // namespace

void TLexicoRtf::percorrer(const QByteArray& rtf, Receptor& receptor)
{
    TLexicoRtf(rtf, receptor).percorrer();
}

TLexicoRtf::TLexicoRtf(const QByteArray& rtf, Receptor& receptor)
    : fRtf(rtf)
    , fReceptor(receptor)
{
}

void TLexicoRtf::percorrer()
{
    while (fPosicao < fRtf.size()) {
        const char c = fRtf.at(fPosicao);
        if (c == '{') {
            ++fPosicao;
            abrirGrupo();
        } else if (c == '}') {
            ++fPosicao;
            if (!fecharGrupo())
                return;
        } else if (c == '\\') {
            ++fPosicao;
            lerControle();
        } else if (c == '\r' || c == '\n') {
            ++fPosicao;
        } else {
            lerBytes();
        }
    }
}

// Os alternativos de um \uN não passam do grupo em que ele está.
void TLexicoRtf::abrirGrupo()
{
    fAlternativosPendentes = 0;
    if (fPilha.size() >= kProfundidadeMaxima) {
        ++fGruposAlemDoLimite;
        return;
    }
    fPilha.push_back(fCaracteresAlternativos);
    fReceptor.abrirGrupo();
}

// Falso quando fecha o grupo de fora: o documento acabou.
bool TLexicoRtf::fecharGrupo()
{
    fAlternativosPendentes = 0;
    if (fGruposAlemDoLimite > 0) {
        --fGruposAlemDoLimite;
        return true;
    }
    if (fPilha.size() <= 1)
        return false;
    fCaracteresAlternativos = fPilha.takeLast();
    fReceptor.fecharGrupo();
    return true;
}

// Uma barra no fim do arquivo não é nada.
void TLexicoRtf::lerControle()
{
    if (fPosicao >= fRtf.size())
        return;
    if (ehLetra(fRtf.at(fPosicao)))
        lerPalavra();
    else
        lerSimbolo();
}

void TLexicoRtf::lerPalavra()
{
    const qsizetype inicio = fPosicao;
    while (fPosicao < fRtf.size() && ehLetra(fRtf.at(fPosicao)))
        ++fPosicao;
    Palavra palavra;
    palavra.nome = QByteArray::fromRawData(fRtf.constData() + inicio, fPosicao - inicio);
    const qint64 parametro = lerParametro(palavra.temParametro);
    palavra.parametro = static_cast<int>(parametro);
    // Um espaço logo depois da palavra só a delimita.
    if (fPosicao < fRtf.size() && fRtf.at(fPosicao) == ' ')
        ++fPosicao;

    // Os dados binários não são RTF e não contam como alternativo.
    if (palavra.nome == "bin") {
        fPosicao = std::min<qint64>(fRtf.size(), fPosicao + std::max<qint64>(parametro, 0));
        return;
    }
    if (pularAlternativo())
        return;
    if (palavra.nome == "uc" && palavra.temParametro) {
        fCaracteresAlternativos = std::max(palavra.parametro, 0);
    } else if (palavra.nome == "u" && palavra.temParametro) {
        // Unidades UTF-16 gravadas com sinal: -3913 é 0xF0B7. Fora disso não há
        // caractere, mas o alternativo continua sendo pulado.
        if (parametro >= -32768 && parametro <= 65535)
            palavra.unicode = QChar(static_cast<char16_t>(parametro));
        fAlternativosPendentes = fCaracteresAlternativos;
    }
    fReceptor.receberPalavra(palavra);
}

// Parâmetro com sinal; os dígitos além do limite são lidos e ficam no maior valor.
qint64 TLexicoRtf::lerParametro(bool& temParametro)
{
    bool negativo = false;
    if (fPosicao + 1 < fRtf.size() && fRtf.at(fPosicao) == '-' && ehDigito(fRtf.at(fPosicao + 1))) {
        negativo = true;
        ++fPosicao;
    }
    temParametro = false;
    qint64 parametro = 0;
    while (fPosicao < fRtf.size() && ehDigito(fRtf.at(fPosicao))) {
        temParametro = true;
        parametro = std::min(parametro * 10 + (fRtf.at(fPosicao) - '0'), kMaiorParametro);
        ++fPosicao;
    }
    return negativo ? -parametro : parametro;
}

void TLexicoRtf::lerSimbolo()
{
    const char simbolo = fRtf.at(fPosicao++);
    if (simbolo == '\'') {
        lerByteEmHexa();
        return;
    }
    // \* só anuncia um destino: não é caractere, então não é alternativo.
    if (simbolo != '*' && pularAlternativo())
        return;
    fReceptor.receberSimbolo(simbolo);
}

// Um \'h cortado some inteiro: o dígito que sobrou não é texto.
void TLexicoRtf::lerByteEmHexa()
{
    int byte = 0;
    for (int digitos = 0; digitos < 2; ++digitos) {
        const int valor = fPosicao < fRtf.size() ? valorHexa(fRtf.at(fPosicao)) : -1;
        if (valor < 0)
            return;
        byte = byte * 16 + valor;
        ++fPosicao;
    }
    if (pularAlternativo())
        return;
    const char bytes[1] = {static_cast<char>(byte)};
    fReceptor.receberBytes(QByteArrayView(bytes, 1));
}

// Entrega de uma vez os bytes seguidos: ler byte a byte deixaria a listagem lenta.
void TLexicoRtf::lerBytes()
{
    qsizetype inicio = fPosicao;
    while (fPosicao < fRtf.size() && ehByteDeTexto(fRtf.at(fPosicao)))
        ++fPosicao;
    const int pulados = static_cast<int>(std::min<qsizetype>(fAlternativosPendentes, fPosicao - inicio));
    fAlternativosPendentes -= pulados;
    inicio += pulados;
    if (inicio < fPosicao)
        fReceptor.receberBytes(QByteArrayView(fRtf.constData() + inicio, fPosicao - inicio));
}

bool TLexicoRtf::pularAlternativo()
{
    if (fAlternativosPendentes == 0)
        return false;
    --fAlternativosPendentes;
    return true;
}
