// La calculatrice des saisies et la lecture des nombres écrits : toute saisie s'évalue
// sans plantage, un nombre lu se réécrit et se relit à la même valeur.

#include "fuzz_commun.h"

#include "core/calcul_expression.h"
#include "core/cp1252.h"
#include "core/messages.h"
#include "core/nombres.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    // Une saisie tient dans une boîte de texte.
    if (taille > 256)
        return 0;
    const QString texte = DécodeTexteFichier(Octets(données, taille));
    MessagesMuets muets;
    (void)CalculExpression(texte, muets);
    (void)NombreDuCalcul(texte);

    (void)ValeurNumérique(texte);
    (void)ValeurSaisie(texte);
    double v = 0;
    if (EstNombre(texte, &v)) {
        Exige(std::isfinite(v), "un nombre lu est fini");
        double relu = 0;
        Exige(EstNombre(NombreEnTexteExact(v), &relu) && relu == v, "un nombre réécrit se relit");
        (void)FormatMasque(v, QStringLiteral("###,##0.00"));
        (void)ArrondiPair(v);
        (void)EnEntier16(v);
        (void)EnEntier32(v);
    }
    (void)FormatMasque(texte, QStringLiteral("#0.00"));
    return 0;
}
