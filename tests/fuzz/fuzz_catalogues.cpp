// Les fichiers des catalogues du dossier programme, que l'utilisateur enrichit ou
// retouche : le fichier d'un composant (réécrit puis relu à l'identique, réécrit après une
// modification en gardant ce qui n'a pas changé), le fichier
// d'un revêtement de plancher chauffant (réécrit puis relu à l'identique), un fichier de
// tubes et les dernières saisies de la condensation. Les mêmes octets passent par chacun.

#include "fuzz_commun.h"

#include "components/fichier_composant.h"
#include "condensation/saisies_condensation.h"
#include "core/fichier_texte.h"
#include "floorheating/catalogue_tubes.h"
#include "floorheating/fichier_revetement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QByteArray octets = Octets(données, taille);
    const QString contenu = DécodeTexteFichier(octets);
    const bool relisible = ToutEnWindows1252(octets);

    // Le fichier d'un composant.
    const ComposantLu composant = LitComposant(octets);
    Exige(composant.lus >= 0 && composant.lus <= ÉlémentsComposant, "au plus sept éléments");
    (void)DonnéesMatériau(composant.valeurs);
    const QByteArray composantÉcrit = ÉcritComposant(composant.valeurs);
    if (relisible && RelectureSansAmbiguïté(composantÉcrit)) {
        const ComposantLu relu = LitComposant(composantÉcrit);
        Exige(relu.lus == ÉlémentsComposant, "un composant écrit a ses sept éléments");
        Exige(relu.valeurs == composant.valeurs, "un composant réécrit se relit à l'identique");
    }
    // Réécrit après une modification : sans rien de changé, tout son texte reste ; une valeur
    // changée se relit telle qu'elle a été donnée, et les autres comme avant.
    const QByteArray composantGardé = RécritComposant(composant, composant.valeurs);
    if (relisible && RelectureSansAmbiguïté(composantGardé))
        Exige(DécodeTexteFichier(composantGardé) == contenu, "un composant réécrit sans changement garde son texte");
    ValeursComposant changées = composant.valeurs;
    changées[ÉlémentComposant::Conductivité] = QStringLiteral("0.036");
    const QByteArray composantChangé = RécritComposant(composant, changées);
    if (relisible && RelectureSansAmbiguïté(composantChangé) && composant.lus == ÉlémentsComposant)
        Exige(LitComposant(composantChangé).valeurs == changées, "un composant réécrit se relit avec sa valeur changée");

    // Le fichier d'un revêtement.
    const QList<QStringList> couches = LitFichierRevêtement(octets);
    Exige(couches.size() <= 11, "au plus onze lignes de couches");
    const QByteArray revêtementÉcrit = ÉcritFichierRevêtement(couches);
    if (relisible && RelectureSansAmbiguïté(revêtementÉcrit))
        Exige(ÉcritFichierRevêtement(LitFichierRevêtement(revêtementÉcrit)) == revêtementÉcrit,
              "un revêtement réécrit se relit à l'identique");

    // Un fichier de tubes.
    FichierTubes tubes;
    QString erreur;
    if (!LitFichierTubes(QStringLiteral("Matière"), contenu, &tubes, &erreur))
        Exige(!erreur.isEmpty(), "un refus a son message");

    // Les dernières saisies de la condensation, réécrites.
    (void)OctetsDernièresSaisies(LitDernièresSaisies(contenu));
    return 0;
}
