// Character filters, Brazilian document and phone formatters, check-digit validators, an e-mail
// pattern test, and a table that maps a document type name to its validator and message. The
// define must precede pcre2.h: it selects the 8-bit API, so pattern and subject are passed as
// UTF-8 bytes.
#define PCRE2_CODE_UNIT_WIDTH 8

#include "util/TUtils.h"

#include <pcre2.h>

#include <array>
#include <memory>

namespace {

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool ehLetraAscii(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

int valorDigito(QChar c)
{
    // Only meaningful for an ASCII digit; callers check ehDigito or size first.
    return c.unicode() - '0';
}

// Soma ponderada dos primeiros pesos.size() dígitos do texto.
template <std::size_t N>
int somaPonderada(const QString& digitos, const std::array<int, N>& pesos)
{
    int soma = 0;
    // at() requires the text to have at least N characters; each caller checks the length before
    // calling.
    for (std::size_t i = 0; i < N; ++i)
        soma += valorDigito(digitos.at(static_cast<int>(i))) * pesos[i];
    return soma;
}

// Dígito verificador do módulo 11 usado por CPF e CNPJ: 10 e 11 viram 0.
int digitoModulo11(int soma)
{
    // A sum of 100 leaves remainder 1, giving 10, which becomes 0; a remainder of 0 gives 11,
    // which also becomes 0.
    const int digito = 11 - soma % 11;
    return digito >= 10 ? 0 : digito;
}

bool somenteDigitosAte(const QString& texto, int quantidade)
{
    // The text must have at least quantidade characters.
    for (int i = 0; i < quantidade; ++i)
        if (!ehDigito(texto.at(i)))
            return false;
    return true;
}

QString inserirSeMaior(QString texto, int tamanhoMinimo, int indice, QChar separador)
{
    if (texto.size() > tamanhoMinimo)
        texto.insert(indice, separador);
    return texto;
}

struct LiberaExpressao {
    void operator()(pcre2_code* codigo) const { pcre2_code_free(codigo); }
};
struct LiberaResultado {
    void operator()(pcre2_match_data* dados) const { pcre2_match_data_free(dados); }
};

// Compilada uma vez só; a expressão compilada pode ser usada por várias threads
// ao mesmo tempo, cada busca com os seus próprios dados de resultado.
const pcre2_code* expressaoEmail()
{
    static const std::unique_ptr<pcre2_code, LiberaExpressao> expressao([] {
        static const char padrao[] = R"(\b[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4}\b)";
        int erro = 0;
        PCRE2_SIZE posicaoErro = 0;
        return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(padrao), PCRE2_ZERO_TERMINATED, 0, &erro,
                             &posicaoErro, nullptr);
    }());
    return expressao.get();
}

} // namespace

QString TUtils::SomenteNumeros(const QString& sTexto)
{
    QString resultado;
    for (const QChar c : sTexto)
        if (ehDigito(c))
            resultado += c;
    return resultado;
}

QString TUtils::SomenteNumerosLetras(const QString& sTexto)
{
    QString resultado;
    for (const QChar c : sTexto)
        if (ehDigito(c) || ehLetraAscii(c))
            resultado += c;
    return resultado;
}

QString TUtils::SomenteNumerosCPF(const QString& sTexto)
{
    QString texto = SomenteNumeros(sTexto);
    // Each threshold counts the separators already inserted. "12345678901" becomes "123.45678901",
    // then "123.456.78901", then "123.456.789-01". Partial input gets only the separators it
    // reaches: "1234" gives "123.4".
    texto = inserirSeMaior(texto, 3, 3, QLatin1Char('.'));
    texto = inserirSeMaior(texto, 7, 7, QLatin1Char('.'));
    texto = inserirSeMaior(texto, 11, 11, QLatin1Char('-'));
    return texto;
}

QString TUtils::SomenteNumerosCNPJ(const QString& sTexto)
{
    QString texto = SomenteNumeros(sTexto);
    // "11222333000181" passes through the thresholds 2, 6, 10 and 15 and ends as
    // "11.222.333/0001-81".
    texto = inserirSeMaior(texto, 2, 2, QLatin1Char('.'));
    texto = inserirSeMaior(texto, 6, 6, QLatin1Char('.'));
    texto = inserirSeMaior(texto, 10, 10, QLatin1Char('/'));
    texto = inserirSeMaior(texto, 15, 15, QLatin1Char('-'));
    return texto;
}

QString TUtils::SomenteNumerosTelefone(const QString& sTexto)
{
    QString texto = SomenteNumeros(sTexto);
    const int quantidade = texto.size();
    const bool gratuito = texto.startsWith(QLatin1String("0800"));

    // A toll-free number gets a dash after "0800" and another before its last 4 digits:
    // "08001234567" gives "0800-123-4567".
    if ((quantidade == 10 || quantidade == 11) && gratuito) {
        texto.insert(4, QLatin1Char('-'));
        texto.insert(texto.size() - 4, QLatin1Char('-'));
    } else if (quantidade == 10 || quantidade == 11) {
        texto.prepend(QLatin1Char('('));
        texto.insert(3, QLatin1Char(')'));
        // The index counts the two parentheses: "11987654321" gives "(11)98765-4321", and
        // "1133334444" gives "(11)3333-4444".
        texto.insert(quantidade == 10 ? 8 : 9, QLatin1Char('-'));
    } else if (quantidade == 12 || quantidade == 13) {
        // Country code, area code and number: "5511987654321" gives "+55(11)98765-4321". Any other
        // length is returned as plain digits.
        texto.prepend(QLatin1Char('+'));
        texto.insert(3, QLatin1Char('('));
        texto.insert(6, QLatin1Char(')'));
        texto.insert(quantidade == 12 ? 11 : 12, QLatin1Char('-'));
    }
    return texto;
}

bool TUtils::ValidaCpf(const QString& num)
{
    const QString d = SomenteNumeros(num);
    if (d.size() != 11)
        return false;
    const int c1 = digitoModulo11(somaPonderada(d, std::array<int, 9>{10, 9, 8, 7, 6, 5, 4, 3, 2}));
    // c1 enters the second sum with weight 2 in place of the tenth digit. For "52998224725" the
    // sums 295 and 343 + 4 give c1 = 2 and c2 = 5, matching the last two digits.
    const int c2 = digitoModulo11(somaPonderada(d, std::array<int, 9>{11, 10, 9, 8, 7, 6, 5, 4, 3}) + 2 * c1);
    return c1 == valorDigito(d.at(9)) && c2 == valorDigito(d.at(10));
}

bool TUtils::ValidaCNPJ(const QString& num)
{
    const QString d = SomenteNumeros(num);
    if (d.size() < 14)
        return false;
    const int c1 = digitoModulo11(somaPonderada(d, std::array<int, 12>{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int c2 =
        digitoModulo11(somaPonderada(d, std::array<int, 12>{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3}) + 2 * c1);
    return c1 == valorDigito(d.at(12)) && c2 == valorDigito(d.at(13));
}

bool TUtils::ValidaPIS(const QString& sPIS)
{
    const QString pis = sPIS.trimmed();
    // Quem chama já tira tudo que não é dígito; se ainda vier um, o número é inválido.
    if (pis.size() != 11 || !somenteDigitosAte(pis, 11))
        return false;
    const int resto = somaPonderada(pis, std::array<int, 10>{3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // A remainder of 0 or 1 gives check digit 0; otherwise the digit is 11 minus the remainder.
    const int digito = resto < 2 ? 0 : 11 - resto;
    return digito == valorDigito(pis.at(10));
}

bool TUtils::ValidaRenavam(const QString& num)
{
    // Só o último caractere pode não ser dígito (vale 0); nas posições com peso
    // um caractere que não é dígito torna o número inválido.
    if (num.size() < 9 || !somenteDigitosAte(num, 8))
        return false;
    // Weights 2 to 9 apply to the first 8 characters, which were just checked to be digits. A
    // remainder of 10 is stored as 0.
    int digito = somaPonderada(num, std::array<int, 8>{2, 3, 4, 5, 6, 7, 8, 9}) % 11;
    if (digito == 10)
        digito = 0;
    const QChar ultimo = num.at(num.size() - 1);
    return digito == (ehDigito(ultimo) ? valorDigito(ultimo) : 0);
}

bool TUtils::ValidaCNH(const QString& sCNH)
{
    Q_UNUSED(sCNH);
    return true;
}

bool TUtils::ValidaEmail(const QString& pEmail)
{
    // A pattern that failed to compile comes back as null, and every address is then rejected.
    const pcre2_code* expressao = expressaoEmail();
    if (!expressao)
        return false;
    const QByteArray texto = pEmail.toUtf8();
    // Match data is created per call, so concurrent calls share only the read-only compiled
    // pattern.
    const std::unique_ptr<pcre2_match_data, LiberaResultado> resultado(
        pcre2_match_data_create_from_pattern(expressao, nullptr));
    const int encontrados = pcre2_match(expressao, reinterpret_cast<PCRE2_SPTR>(texto.constData()),
                                        static_cast<PCRE2_SIZE>(texto.size()), 0, PCRE2_NOTEMPTY,
                                        resultado.get(), nullptr);
    // The pattern is unanchored, so a positive count means an address-shaped substring was found
    // somewhere in the text.
    return encontrados > 0;
}

namespace {
struct Validacao {
    const char* tipo;
    bool (*valida)(const QString&);
    const char* mensagem;
};

// Type names are compared with the caller's name after upper-casing it, so "cpf" selects the CPF
// entry.
const Validacao kValidacoes[] = {
    {"CNPJ", TUtils::ValidaCNPJ, "CNPJ inválido!"},
    {"CPF", TUtils::ValidaCpf, "CPF inválido!"},
    {"PIS", TUtils::ValidaPIS, "PIS inválido!"},
    {"RENAVAM", TUtils::ValidaRenavam, "Renavam inválido!"},
    {"CNH", TUtils::ValidaCNH, "CNH inválido!"},
};
}

QString TUtils::DocumentoInvalido(const QString& nomeTipo, const QString& digitos)
{
    const QString tipo = nomeTipo.toUpper();
    for (const Validacao& validacao : kValidacoes)
        if (tipo == validacao.tipo && !validacao.valida(digitos))
            return QString::fromUtf8(validacao.mensagem);
    return QString();
}
