# QUV: "make run" starts the program, "make test" runs every test,
# "make pacote" builds the Debian package.
BUILD ?= build
JOBS ?= 2

.PHONY: all deps configure build run test bench pacote clean

all: build

deps:
	sh tools/instala-dependencias.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQUV_AVISOS_COMO_ERROS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quv

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	QUV_BUILD=$(BUILD) JOBS=$(JOBS) sh tools/confere-tidy.sh
	JOBS=$(JOBS) sh tools/sanitizadores.sh
	JOBS=$(JOBS) sh tools/sanitizadores.sh linhas
	JOBS=$(JOBS) sh tools/fuzz.sh

pacote: build
	cmake --build $(BUILD) --target pacote

bench: build
	./$(BUILD)/bench/quvbench

clean:
	rm -rf $(BUILD)
