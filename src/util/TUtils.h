#pragma once
#include <QString>
#include <QByteArray>
#include <QIODevice>

class QWidget;

// Operações estáticas usadas pelo programa todo: pastas e arquivos de
// configuração do usuário, início com o sistema, abrir endereços, estilo visual,
// texto de RTF e os validadores e formatadores de documentos e telefones.
class TUtils {
public:
    TUtils() = delete;

    // Pastas e arquivos de configuração
    static QString AppDataPathRaiz();
    static QString AppDataFile(const QString& sDir);
    static QString GetIniValue(const QString& pPath_IniName, const QString& pSection, const QString& pIdent);
    static void SetIniValue(const QString& pPath_IniName, const QString& pSection, const QString& pIdent,
                            const QString& pValue);

    // Sistema
    static bool iniciaComWindwos();
    static void iniciarComWindows(bool _iniciar);
    // Página no navegador ou arquivo no programa do sistema; quando o sistema não
    // consegue, avisa (mensagem) e devolve false.
    static bool openURL(const QString& sUrl, QWidget* pai = nullptr);
    static void setEstilo(const QString& sEstilo);
    static QString StreamToString(QIODevice& Stream);

    // Filtros e formatadores
    static QString SomenteNumeros(const QString& sTexto);
    static QString SomenteNumerosLetras(const QString& sTexto);
    static QString SomenteNumerosCPF(const QString& sTexto);
    static QString SomenteNumerosCNPJ(const QString& sTexto);
    static QString SomenteNumerosTelefone(const QString& sTexto);

    // Validadores
    static bool ValidaCpf(const QString& num);
    static bool ValidaCNPJ(const QString& num);
    static bool ValidaPIS(const QString& sPIS);
    static bool ValidaRenavam(const QString& num);
    static bool ValidaCNH(const QString& sCNH);
    static bool ValidaEmail(const QString& pEmail);
    // A mensagem do documento inválido pelo nome do tipo ("CPF inválido!"), ou vazio
    // quando os dígitos passam ou o tipo não tem conferência.
    static QString DocumentoInvalido(const QString& nomeTipo, const QString& digitos);
};
