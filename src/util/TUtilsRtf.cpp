#include "util/TUtils.h"

#include "util/TConversorRtf.h"

QString TUtils::StreamToString(QIODevice& Stream)
{
    // Quem acabou de gravar no fluxo costuma deixá-lo no fim: lê sempre desde o começo.
    Stream.seek(0);
    return TConversorRtf::textoPlano(Stream.readAll());
}
