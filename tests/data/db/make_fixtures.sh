#!/bin/sh
# Builds the database files the capillaroscopy database tests open, as earlier versions of
# the program and other tools left them:
#   make_fixtures.sh <folder> <key>
# The folder must already hold picture1.jpg and picture2.jpg (read into the legacy file).
set -eu
out="$1"
key="$2"
cd "$out"

schema_110() {
    cat <<'SQL'
create table cases (id int primary key, name varchar(40), lastname varchar(40), idNumber varchar(40),birthDate varchar(40), caseFolder varchar(40));
create table examinations (id int primary key , date varchar(40), caseId int);
create table files(id int primary key ,caseId int, examinationDate varchar(40), finger varchar(40), filename varchar(1024), data blob,thumbnail blob);
create table summary(id int primary key, caseId int, examinationDate varchar(40),data blob);
create table flags(id int primary key ,caseId int, examinationDate varchar(40), finger varchar(40), flag int);
create table report(id int primary key ,examinationDate VARCHAR(40), caseId INT, data TEXT, anamnesis TEXT, status TEXT, actions TEXT, printedName TINYTEXT, signed BIT);
CREATE TABLE version(id int primary key, number int);
CREATE TABLE additionalFields(id int primary key ,caseId int, title1 varchar(40), text1 text, title2 varchar(40), text2 text,title3 varchar(40), text3 text, title4 varchar(40), text4 text, title5 varchar(40), text5 text,title6 varchar(40), text6 text, title7 varchar(40), text7 text);
insert into summary Values(1,'0','0','0');
insert into report Values(1,'0',0,'0','0','0','0','0',0);
insert into cases values(1,'Åsa','Öberg','P-1','01-01-1970','');
SQL
}

# encrypted <file> <key> <version> [kdf_iter]
encrypted() {
    rm -f "$1"
    {
        printf "PRAGMA key = '%s';\n" "$2"
        if [ $# -ge 4 ]; then printf "PRAGMA kdf_iter = '%s';\n" "$4"; fi
        schema_110
        printf "insert into version values(0, %s);\n" "$3"
    } | sqlcipher "$1" >/dev/null
}

# (a) a plain file from before the version table: no version table, no thumbnail column,
# a report table without its later columns, two pictures and a report text.
rm -f Legacy.dbb
sqlite3 Legacy.dbb <<'SQL'
create table cases (id int primary key, name varchar(40), lastname varchar(40), idNumber varchar(40),birthDate varchar(40), caseFolder varchar(40));
create table examinations (id int primary key , date varchar(40), caseId int);
create table files(id int primary key ,caseId int, examinationDate varchar(40), finger varchar(40), filename varchar(1024), data blob);
create table summary(id int primary key, caseId int, examinationDate varchar(40),data blob);
create table flags(id int primary key ,caseId int, examinationDate varchar(40), finger varchar(40), flag int);
create table report(id int primary key ,examinationDate VARCHAR(40), caseId INT, data TEXT);
insert into summary values(1,'0','0','0');
insert into report values(1,'0',0,'0');
insert into cases values(1,'Åsa','Öberg','P-1','01-01-1970','');
insert into examinations values(1,'05-03-2024      14.07',1);
insert into files values(1,1,'05-03-2024      14.07','R3','a.jpg',readfile('picture1.jpg'));
insert into files values(2,1,'05-03-2024      14.07','L2','b.jpg',readfile('picture2.jpg'));
insert into files values(3,1,'05-03-2024      14.07','NA','report.txt',CAST('Notes of the visit' AS BLOB));
SQL

# (e) a plain file with the current name
rm -f Plain.dbb2
schema_110 | sqlite3 Plain.dbb2

encrypted Current.dbb2 "$key" 110          # (b)
encrypted Newer.dbb2 "$key" 111            # (c)
encrypted OtherKey.dbb2 "not the key" 110  # (d)
encrypted BrivoData.dbb2 "$key" 110 4000   # (g)
encrypted BrivoData2.dbb2 "$key" 110 4000  # (g)
encrypted SixDigits.dbb2 123456 110        # (h)
