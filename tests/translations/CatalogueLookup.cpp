// Answers from a compiled catalogue as the game asks it, for check_plurals.py:
// each line of standard input is a count, a tab and an English text (line
// breaks written \n); each line of standard output is the catalogue's form of
// that text for that count, empty when it has none.
//
//   tolvex_catalogue_lookup CATALOGUE.qm < requests
#include <QCoreApplication>
#include <QString>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CATALOGUE.qm < requests\n", argv[0]);
        return 2;
    }
    QTranslator catalogue;
    if (!catalogue.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot load %s\n", argv[0], argv[1]);
        return 1;
    }
    QTextStream in(stdin);
    QTextStream out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const int n = line.section('\t', 0, 0).toInt();
        const QByteArray text = line.section('\t', 1).replace("\\n", "\n").toUtf8();
        out << catalogue.translate("", text.constData(), nullptr, n).replace('\n', "\\n") << '\n';
    }
    return 0;
}
