#pragma once
#include <QString>

// Identificadores fixos da base entregue (cadastros base de db/dados_iniciais.sql) e as
// duas contas que os testes de contatos usam como dona e como outra.
namespace IdsBaseEntregue {
inline const QString kContaDona = QStringLiteral("A0000000000000000000000000000001");
inline const QString kContaOutra = QStringLiteral("B0000000000000000000000000000002");
inline const QString kGrupoClientes = QStringLiteral("58B33E8C836A55EFBA8722876E122209");
inline const QString kGrupoFornecedores = QStringLiteral("9A7043B36A0B5B9EB293F3DA03DB30DD");
inline const QString kTipoFisica = QStringLiteral("1CC833D2979E5D739AABA7A54FA8C29E");
inline const QString kTipoJuridica = QStringLiteral("B483B521D21A5375B5C3DC68FB5D33E5");
inline const QString kStatusAtivo = QStringLiteral("9EC268F6259452C3A154B2CBA247769D");
inline const QString kStatusNegociacao = QStringLiteral("8B166E5B764E5EEB91FA930826ED90D1");
inline const QString kDocumentoCpf = QStringLiteral("854161D56F39575388440BFD624AC36C");
inline const QString kDocumentoPis = QStringLiteral("9BFF0320FB67582AA15800F78635E8BF");
inline const QString kTelefoneCelular = QStringLiteral("D1D3949DB9E25422BD886B0D7D72FD21");
inline const QString kMidiaEmail = QStringLiteral("27A0B572009655A7ABFC208FA1301AE3");
inline const QString kMidiaSite = QStringLiteral("969FF2BD6E645ED38D98B469A7620098");
} // namespace IdsBaseEntregue
