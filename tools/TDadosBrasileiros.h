/*
 * Seeded generator of fictitious but plausible Brazilian records for tools that build a test
 * database: names, companies, cities with area code and postcode range, phones, e-mails, CPF and
 * CNPJ with correct check digits, and canned note texts. Every draw goes through the single
 * QRandomGenerator member, so the same seed and the same sequence of calls reproduce the same
 * data. Adding, removing or reordering calls shifts everything drawn afterwards. List items are
 * picked uniformly by um, and check digits come from two modulo-11 helpers.
 */
#pragma once
// Apoio do gerador de base (só incluído por tools/*.cpp).
#include <QDate>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <vector>

// Dados fictícios com cara de cadastro brasileiro: nomes de pessoas e empresas,
// cidades com DDD, UF e faixa de CEP, telefones, e-mails, CPF e CNPJ com
// dígitos verificadores válidos e anotações de histórico. Sorteios repetíveis:
// a mesma semente dá a mesma base.
class TDadosBrasileiros {
public:
    // The area code feeds celular and fixo. The range holds the first five postcode digits, and
    // cep draws inclusively between its ends, so cepFinal must not be below cepInicial.
    struct Cidade {
        const char* nome;
        const char* uf;
        int ddd;
        int cepInicial;  // cinco primeiros dígitos da faixa
        int cepFinal;
    };

    // Donos dos contatos gerados: contas que não estão na base. O primeiro é o
    // usuário com que o programa de medição lista.
    static constexpr std::array<const char*, 4> kDonos{
        "7A3F0C1E5B2D4A6C8E9F00112233A001", "7A3F0C1E5B2D4A6C8E9F00112233A002",
        "7A3F0C1E5B2D4A6C8E9F00112233A003", "7A3F0C1E5B2D4A6C8E9F00112233A004"};

    // The seed alone determines the whole sequence of draws.
    explicit TDadosBrasileiros(quint32 semente) : fSorteio(semente) {}

    // bounded excludes its upper bound, so ate + 1 makes both ends reachable: numero(2, 5) returns
    // 2, 3, 4 or 5.
    int numero(int de, int ate) { return int(fSorteio.bounded(de, ate + 1)); }
    quint64 numero64() { return fSorteio.generate64(); }
    // Índice sorteado com a chance proporcional ao peso de cada posição.
    int porPeso(std::initializer_list<int> pesos)
    {
        // Weights are assumed non-negative with a positive total. A value from 1 to total is
        // drawn, and weights are subtracted in order until it reaches zero or below. For {40, 35,
        // 25}, a draw of 50 leaves 10 after the first weight and −25 after the second, giving
        // index 1. Draws 1–40 give 0, and 76–100 give 2.
        int total = 0;
        for (int peso : pesos)
            total += peso;
        int sorteado = numero(1, total);
        int indice = 0;
        for (int peso : pesos) {
            if ((sorteado -= peso) <= 0)
                return indice;
            ++indice;
        }
        return indice - 1;
    }
    // The draw is 1 to 100, so chance(0) is never true and chance(100) always is.
    bool chance(int porCento) { return numero(1, 100) <= porCento; }
    // Uniform pick over the whole array; bounded(N) yields indices 0 to N − 1.
    template <class T, std::size_t N>
    const T& um(const std::array<T, N>& itens) { return itens[fSorteio.bounded(quint32(N))]; }

    const Cidade& cidade() { return um(kCidades); }

    QString nomePessoa()
    {
        // The list is chosen once, so an optional second given name comes from the same list as
        // the first.
        const auto& nomes = chance(50) ? kNomesFemininos : kNomesMasculinos;
        QString completo = um(nomes);
        // There is a 25% chance of a second given name. One surname is always added, with an 85%
        // chance of another.
        if (chance(25))
            completo += ' ' + QString(um(nomes));
        completo += ' ' + QString(um(kSobrenomes));
        if (chance(85))
            completo += ' ' + QString(um(kSobrenomes));
        return completo;
    }

    QString nomeEmpresa()
    {
        // The word after the line of business is a fantasy name 40% of the time, a surname 35% and
        // a city name 25%. A legal form is always appended last.
        const int origem = porPeso({40, 35, 25});
        QString nome = QString(um(kRamos)) + ' '
            + (origem == 0 ? um(kFantasias) : origem == 1 ? um(kSobrenomes) : cidade().nome);
        if (chance(45))
            nome += ' ' + QString(um(kComplementos));
        return nome + ' ' + um(kNaturezas);
    }

    // Endereço que dá para digitar num e-mail: minúsculas, sem acento nem espaço.
    static QString semAcento(const QString& texto)
    {
        // NFD splits an accented letter into its base letter plus a combining mark. The mark fails
        // isLetterOrNumber and is dropped, so only the base letter survives. Spaces become dots,
        // and any other non-ASCII or non-alphanumeric character is discarded: "São Paulo" becomes
        // "sao.paulo".
        QString saida;
        for (const QChar c : texto.normalized(QString::NormalizationForm_D))
            if (c.isLetterOrNumber() && c.unicode() < 128)
                saida += c.toLower();
            else if (c == ' ')
                saida += '.';
        return saida;
    }

    QString emailPessoal(const QString& nome)
    {
        // Only the first and last words of the name are used. A one-word name appears twice, so
        // "Ana" yields "ana.ana".
        const QStringList partes = nome.split(' ');
        // There is a 40% chance of a number from 1 to 99 before the @.
        return semAcento(partes.first() + ' ' + partes.last()) + (chance(40) ? QString::number(numero(1, 99)) : "")
            + '@' + um(kDominios);
    }

    // Celular: DDD, 9 e oito dígitos; fixo: DDD e oito dígitos começando de 2 a 5.
    QString celular(int ddd) { return QString::number(ddd) + '9' + QString::number(numero(60000000, 99999999)); }
    // celular draws its eight digits from 60000000–99999999, so they start with 6 to 9. fixo draws
    // the first digit (2 to 5) separately from the seven that follow.
    QString fixo(int ddd) { return QString::number(ddd) + QString::number(numero(2, 5)) + digitos(7); }

    // The city's five-digit prefix is zero-padded and followed by three random digits. A São Paulo
    // draw of 1000 gives "01000" plus, for example, "123", making "01000123".
    QString cep(const Cidade& c) { return QString::number(numero(c.cepInicial, c.cepFinal)).rightJustified(5, '0') + digitos(3); }
    QString logradouro() { return QString(um(kTiposLogradouro)) + ' ' + um(kNomesLogradouro); }
    QString bairro() { return um(kBairros); }

    // The order matters because the second check digit covers the first. Nine random digits get a
    // check digit with weights 10 down to 2, then all ten get one with weights 11 down to 2.
    QString cpf()
    {
        QString base = digitos(9);
        base += digitoModulo11(base, 10);
        return base + digitoModulo11(base, 11);
    }

    QString cnpj()
    {
        // Eight random root digits plus the branch 0001 make twelve, the length of pesos1. The
        // first check digit brings the base to thirteen, the length of pesos2.
        QString base = digitos(8) + "0001";
        static const int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        static const int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        base += digitoPorPesos(base, pesos1);
        return base + digitoPorPesos(base, pesos2);
    }

    // Documentos vão gravados só com letras e dígitos, como o programa grava.
    QString rg() { return digitos(9); }

    // The offset runs from 0 to daysTo inclusive, so both de and ate can be returned.
    QDate data(const QDate& de, const QDate& ate) { return de.addDays(numero(0, int(de.daysTo(ate)))); }

    QString anotacaoHistorico() { return um(kAnotacoes); }
    QString observacaoContato() { return um(kObservacoes); }
    QString tituloNegocio() { return um(kTitulosNegocio); }
    QString observacaoNegocio() { return um(kObservacoesNegocio); }
    QString textoTarefa() { return um(kTextosTarefa); }

    // Texto do histórico como o editor de texto rico grava: RTF com os
    // caracteres acentuados em \'hh.
    static QString rtf(const QString& texto)
    {
        // Characters below 128 are copied as they are. Any other becomes \' followed by its code
        // unit as two-digit lowercase hex: é (U+00E9) becomes \'e9.
        QString corpo;
        for (const QChar c : texto) {
            if (c.unicode() < 128)
                corpo += c;
            else
                corpo += QStringLiteral("\\'%1").arg(c.unicode(), 2, 16, QChar('0'));
        }
        // Fixed header declaring ANSI code page 1252 and a single font. \fs16 is in half-points,
        // so the text is 8 pt. The body ends with \par and the closing brace.
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\\viewkind4\\uc1\\pard\\f0\\fs16 " + corpo
            + "\\par\n}";
    }

private:
    // Each digit is drawn independently, and leading zeros are kept because the result is a
    // string.
    QString digitos(int quantidade)
    {
        QString s;
        for (int i = 0; i < quantidade; ++i)
            s += QChar('0' + numero(0, 9));
        return s;
    }

    // Weights count down from pesoInicial by one per digit, so the base length should be
    // pesoInicial − 1 for the last weight to be 2. Remainders 0 and 1 give 0, and any other gives
    // 11 − remainder: remainder 3 yields 8.
    static QChar digitoModulo11(const QString& base, int pesoInicial)
    {
        int soma = 0;
        // digitValue gives 0–9 for the digits produced by digitos.
        for (int i = 0; i < base.size(); ++i)
            soma += base[i].digitValue() * (pesoInicial - i);
        const int resto = soma % 11;
        return QChar('0' + (resto < 2 ? 0 : 11 - resto));
    }

    // Only the first N characters of base are read, one per weight, so base must have at least N
    // characters. The remainder rule matches digitoModulo11.
    template <std::size_t N>
    static QChar digitoPorPesos(const QString& base, const int (&pesos)[N])
    {
        int soma = 0;
        for (std::size_t i = 0; i < N; ++i)
            soma += base[int(i)].digitValue() * pesos[i];
        const int resto = soma % 11;
        return QChar('0' + (resto < 2 ? 0 : 11 - resto));
    }

    // This is the only source of randomness, so reproducibility depends on every draw passing
    // through it in the same order.
    QRandomGenerator fSorteio;

    static constexpr std::array<const char*, 40> kNomesFemininos{
        "Ana", "Maria", "Juliana", "Fernanda", "Patrícia", "Aline", "Camila", "Amanda", "Bruna", "Jéssica",
        "Letícia", "Larissa", "Mariana", "Gabriela", "Vanessa", "Beatriz", "Luciana", "Adriana", "Carla", "Débora",
        "Raquel", "Tatiane", "Renata", "Simone", "Sandra", "Cláudia", "Natália", "Priscila", "Daniela", "Isabela",
        "Lívia", "Helena", "Sofia", "Alice", "Laura", "Valentina", "Cecília", "Rosângela", "Márcia", "Luíza"};
    static constexpr std::array<const char*, 40> kNomesMasculinos{
        "José", "João", "Antônio", "Francisco", "Carlos", "Paulo", "Pedro", "Lucas", "Luiz", "Marcos",
        "Luís", "Gabriel", "Rafael", "Daniel", "Marcelo", "Bruno", "Eduardo", "Felipe", "Raimundo", "Rodrigo",
        "Manoel", "Mateus", "André", "Fernando", "Fábio", "Leonardo", "Gustavo", "Guilherme", "Leandro", "Tiago",
        "Ricardo", "Sérgio", "Vinícius", "Diego", "Renato", "Otávio", "Henrique", "Caio", "Júlio", "Márcio"};
    static constexpr std::array<const char*, 60> kSobrenomes{
        "Silva", "Santos", "Oliveira", "Souza", "Rodrigues", "Ferreira", "Alves", "Pereira", "Lima", "Gomes",
        "Costa", "Ribeiro", "Martins", "Carvalho", "Almeida", "Lopes", "Soares", "Fernandes", "Vieira", "Barbosa",
        "Rocha", "Dias", "Nascimento", "Andrade", "Moreira", "Nunes", "Marques", "Machado", "Mendes", "Freitas",
        "Cardoso", "Ramos", "Gonçalves", "Santana", "Teixeira", "Araújo", "Correia", "Pinto", "Monteiro", "Moura",
        "Cavalcanti", "Campos", "Batista", "Borges", "Prado", "Xavier", "Medeiros", "Queiroz", "Farias", "Brandão",
        "Nogueira", "Castro", "Peixoto", "Sampaio", "Leal", "Assis", "Magalhães", "Bezerra", "Siqueira", "Coelho"};
    static constexpr std::array<const char*, 24> kRamos{
        "Padaria", "Auto Peças", "Construtora", "Farmácia", "Distribuidora", "Clínica", "Contabilidade", "Mercado",
        "Oficina Mecânica", "Transportadora", "Papelaria", "Restaurante", "Academia", "Imobiliária", "Pet Shop",
        "Materiais de Construção", "Laboratório", "Gráfica", "Escola", "Hotel", "Informática", "Ótica",
        "Sorveteria", "Floricultura"};
    static constexpr std::array<const char*, 24> kFantasias{
        "São Jorge", "Santa Luzia", "Horizonte", "Bela Vista", "Estrela", "Boa Esperança", "Central", "Nova Era",
        "Aliança", "Progresso", "Ipê Amarelo", "Jequitibá", "Primavera", "Vale Verde", "Atlântico", "Cruzeiro do Sul",
        "Planalto", "Pioneira", "Dois Irmãos", "Real", "Bom Jesus", "Santa Clara", "Sol Nascente", "Serra Azul"};
    static constexpr std::array<const char*, 5> kNaturezas{"Ltda", "ME", "S.A.", "EIRELI", "EPP"};
    static constexpr std::array<const char*, 10> kComplementos{"& Filhos", "Express", "do Brasil", "Comércio",
                                                               "Serviços", "e Cia", "Center", "Prime",
                                                               "Soluções", "Atacado"};
    static constexpr std::array<const char*, 8> kDominios{"gmail.com", "hotmail.com", "outlook.com", "yahoo.com.br",
                                                          "uol.com.br", "bol.com.br", "terra.com.br", "icloud.com"};
    // Some cities share an area code, for example Rio de Janeiro and Niterói both use 21. Postcode
    // ranges hold five-digit prefixes, so São Paulo's 1000 is padded to 01000.
    static constexpr std::array<Cidade, 25> kCidades{{
        {"São Paulo", "SP", 11, 1000, 5999},        {"Campinas", "SP", 19, 13000, 13139},
        {"Santos", "SP", 13, 11000, 11099},         {"Rio de Janeiro", "RJ", 21, 20000, 23799},
        {"Niterói", "RJ", 21, 24000, 24399},        {"Belo Horizonte", "MG", 31, 30000, 31999},
        {"Uberlândia", "MG", 34, 38400, 38419},     {"Curitiba", "PR", 41, 80000, 82999},
        {"Londrina", "PR", 43, 86000, 86099},       {"Porto Alegre", "RS", 51, 90000, 91999},
        {"Caxias do Sul", "RS", 54, 95000, 95129},  {"Florianópolis", "SC", 48, 88000, 88099},
        {"Joinville", "SC", 47, 89200, 89239},      {"Salvador", "BA", 71, 40000, 42599},
        {"Recife", "PE", 81, 50000, 52999},         {"Fortaleza", "CE", 85, 60000, 61599},
        {"Belém", "PA", 91, 66000, 66999},          {"Manaus", "AM", 92, 69000, 69099},
        {"Goiânia", "GO", 62, 74000, 74899},        {"Brasília", "DF", 61, 70000, 72799},
        {"Vitória", "ES", 27, 29000, 29099},        {"Natal", "RN", 84, 59000, 59149},
        {"João Pessoa", "PB", 83, 58000, 58099},    {"Campo Grande", "MS", 67, 79000, 79129},
        {"Cuiabá", "MT", 65, 78000, 78109}}};
    static constexpr std::array<const char*, 5> kTiposLogradouro{"Rua", "Avenida", "Travessa", "Alameda", "Praça"};
    static constexpr std::array<const char*, 30> kNomesLogradouro{
        "das Flores", "Brasil", "XV de Novembro", "Sete de Setembro", "Getúlio Vargas", "Tiradentes",
        "Dom Pedro II", "Marechal Deodoro", "Santos Dumont", "José Bonifácio", "Rui Barbosa", "Castro Alves",
        "Barão do Rio Branco", "Duque de Caxias", "das Acácias", "dos Andradas", "Paulista", "da Independência",
        "da Liberdade", "São João", "Presidente Vargas", "Amazonas", "Afonso Pena", "das Palmeiras",
        "Princesa Isabel", "Visconde de Mauá", "Treze de Maio", "dos Expedicionários", "Anita Garibaldi",
        "Bento Gonçalves"};
    static constexpr std::array<const char*, 16> kBairros{
        "Centro", "Jardim América", "Vila Nova", "Boa Vista", "Santa Cecília", "Bela Vista", "Jardim Paulista",
        "Vila Mariana", "Cidade Nova", "São José", "Santo Antônio", "Distrito Industrial", "Alto da Glória",
        "Parque das Nações", "Jardim Europa", "Vila Operária"};
    static constexpr std::array<const char*, 16> kAnotacoes{
        "Ligou pedindo orçamento de manutenção preventiva.",
        "Visita técnica agendada para a próxima semana.",
        "Enviada proposta comercial por e-mail, aguardando retorno.",
        "Cliente satisfeito com o atendimento; pediu indicação de treinamento.",
        "Reclamou do prazo de entrega; combinamos nova data.",
        "Reunião de apresentação dos serviços realizada no escritório dele.",
        "Solicitou segunda via do boleto.",
        "Confirmou interesse na assinatura mensal a partir do mês que vem.",
        "Não atendeu; deixado recado com a secretária.",
        "Pediu desconto para pagamento à vista.",
        "Instalação concluída sem pendências.",
        "Retornou a ligação: vai avaliar a proposta com o sócio.",
        "Enviado contrato para assinatura.",
        "Atualizou o endereço de cobrança.",
        "Indicou um colega que também tem interesse.",
        "Suporte técnico remoto resolveu o problema de acesso."};
    static constexpr std::array<const char*, 8> kObservacoes{
        "Prefere contato por WhatsApp.", "Atende só à tarde.", "Cliente desde 2015.", "Indicado por outro cliente.",
        "Falar com o setor de compras.", "Pagamento sempre via boleto.", "Não ligar aos sábados.",
        "Tem interesse em novidades."};
    static constexpr std::array<const char*, 16> kTitulosNegocio{
        "Contrato de manutenção", "Venda de equipamentos", "Assinatura mensal", "Consultoria tributária",
        "Treinamento da equipe", "Implantação do sistema", "Renovação de contrato", "Reforma da loja",
        "Fornecimento de insumos", "Serviço de limpeza", "Plano de saúde empresarial", "Site e loja virtual",
        "Instalação elétrica", "Auditoria contábil", "Seguro da frota", "Licenças de software"};
    static constexpr std::array<const char*, 8> kObservacoesNegocio{
        "Decisão depende da diretoria.", "Concorrente ofereceu preço menor.", "Pagamento em três parcelas.",
        "Prazo de entrega é o ponto crítico.", "Indicação de cliente antigo.", "Orçamento aprovado no ano que vem.",
        "Quer começar com um piloto.", "Exige nota fiscal de serviço."};
    static constexpr std::array<const char*, 12> kTextosTarefa{
        "Ligar para saber se a proposta foi aprovada.", "Enviar a proposta revisada com o desconto.",
        "Reunião de apresentação no escritório do cliente.", "Cobrar a assinatura do contrato.",
        "Confirmar a visita técnica.", "Mandar o orçamento atualizado por e-mail.",
        "Agendar a instalação com o responsável.", "Conferir o pagamento da primeira parcela.",
        "Preparar a demonstração do produto.", "Retornar a ligação sobre o prazo de entrega.",
        "Levar amostras para avaliação.", "Pedir a documentação para o cadastro."};
};
